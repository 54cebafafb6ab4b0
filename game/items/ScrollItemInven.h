#pragma once

#include "game/items/ItemInven.h"

namespace game {

class Inventory;
class MainItemsDefine;

/// One owned scroll (recipe).
class ScrollItemInven : public ItemInven {
  public:
    /// Every material of the recipe (from `catalogue`) is owned in
    /// `inventory` in the amount it needs.
    bool canCraft(const Inventory& inventory, const MainItemsDefine& catalogue) const;
    /// Consumes the materials and this scroll from `inventory`, which holds
    /// it, and picks up the product at level 0 (saves the inventory). Throws
    /// GameError, changing nothing, "OUT_OF_SLOT" when no equipment slot is
    /// free for the product and "NOT_ENOUGHT_RES" when materials are short.
    /// Removes this record from the inventory: do not use the object
    /// afterwards.
    void craft(Inventory& inventory, const MainItemsDefine& catalogue);
};

}  // namespace game
