#pragma once

#include "game/items/ItemInven.h"

namespace game {

/// One owned scroll (recipe).
class ScrollItemInven : public ItemInven {
  public:
    /// Every material of the recipe is owned in the amount it needs.
    bool canCraft() const;
    /// Consumes the materials and this scroll and picks up the product at
    /// level 0 (saves the inventory). Throws GameError, changing nothing,
    /// "OUT_OF_SLOT" when no equipment slot is free for the product and
    /// "NOT_ENOUGHT_RES" when materials are short. Removes this record from
    /// the inventory: do not use the object afterwards.
    void craft();
};

}  // namespace game
