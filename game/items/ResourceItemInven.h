#pragma once

#include "game/items/ItemInven.h"

namespace game {

/// An owned stack of a material, up to 100. A stack at 0 has been emptied
/// and waits for Inventory::clearResList.
class ResourceItemInven : public ItemInven {
  public:
    int number = 0;

    template <class F>
    void fields(F& f) {
        ItemInven::fields(f);
        f("number", number);
    }
};

}  // namespace game
