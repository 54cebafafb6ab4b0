#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {

class SlotItemInShop;

/// The items tab: one slot per item offer of the catalogue.
class ItemInShopSlot : public engine::Component {
  public:
    std::vector<SlotItemInShop*> slots;

    /// Shows every offer again (after one was obtained, its banner goes).
    void refresh();
};

}  // namespace game
