#pragma once

#include <string>

#include "game/items/ItemColor.h"

namespace game {

/// What every item definition has. Definitions are catalogue data; owned
/// items refer to them by `code`.
class NItem {
  public:
    std::string code;  // unique within its kind
    std::string name;
    ItemColor color = ItemColor::WHITE;
    std::string icon;  // picture path
    std::string description;
    int sellValue = 0;  // gold paid per unit sold

    /// "Sell for: " and the sell value.
    std::string getSellValue() const { return "Sell for: " + std::to_string(sellValue); }
    int getSell() const { return sellValue; }
    void setSellValue(int value) { sellValue = value; }
    const std::string& getDes() const { return description; }
    void setDes(std::string text) { description = std::move(text); }

    template <class F>
    void fields(F& f) {
        f("code", code);
        f("name", name);
        f("color", color);
        f("icon", icon);
        f("description", description);
        f("sellValue", sellValue);
    }
};

}  // namespace game
