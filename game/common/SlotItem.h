#pragma once

#include <string>

#include "game/common/Item.h"
#include "game/common/ItemDefine.h"

namespace game::Common {

/// What a slot showing one reward item displays: the icon with its scale,
/// the name and the amount text. The widgets that draw it come with the
/// screens; they read these values after Init.
class SlotItem {
  public:
    std::string icon;
    ItemDefine::Vector2 scale;
    std::string name;
    /// "x" followed by the compact amount ("x10k").
    std::string amount;

    /// Fills the slot from `item` through the shop item definitions.
    void Init(const Item& item, const ItemDefine& itemDefine);
};

}  // namespace game::Common
