#pragma once

#include <string>

#include "game/items/ItemInven.h"

namespace game {

/// An owned piece of equipment with its upgrade level 0..10. What an upgrade
/// costs and gives is the economy's (ItemUpgrade).
class MainItemInven : public ItemInven {
  public:
    static constexpr int maxLevel = 10;

    int level = 0;

    /// "+" and the level ("+0" for a new item).
    std::string getLevelString() const { return "+" + std::to_string(level); }

    template <class F>
    void fields(F& f) {
        ItemInven::fields(f);
        f("level", level);
    }
};

}  // namespace game
