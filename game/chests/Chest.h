#pragma once

#include "game/chests/ChestType.h"
#include "game/items/ItemColor.h"

namespace game {

/// What one chest kind can give: items whose rarity lies in
/// minColor..maxColor, both included.
struct Chest {
    ChestType type = ChestType::SILVER;
    ItemColor minColor = ItemColor::WHITE;
    ItemColor maxColor = ItemColor::WHITE;

    template <class F>
    void fields(F& f) {
        f("type", type);
        f("minColor", minColor);
        f("maxColor", maxColor);
    }
};

}  // namespace game
