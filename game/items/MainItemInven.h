#pragma once

#include <functional>
#include <string>

#include "game/items/ItemInven.h"

namespace game {

class MainItem;

/// An owned piece of equipment with its upgrade level 0..10.
class MainItemInven : public ItemInven {
  public:
    static constexpr int maxLevel = 10;

    int level = 0;

    /// "+" and the level ("+0" for a new item).
    std::string getLevelString() const { return "+" + std::to_string(level); }

    // Prices and chance of the next upgrade, from the upgrade table of the
    // item's rarity at the current level. Not meaningful at maxLevel.
    int getGoldCostUpgadeNextLevel() const;
    int getRubyCostUpgadeNextLevel() const;
    int getPercentSuccess() const;
    bool canUpgradeWithGold() const;
    bool canUpgradeWithRuby() const;

    /// One upgrade attempt paid in gold (rubies). Does nothing when the
    /// upgrade cannot be bought. The price is paid first; with a table chance
    /// p the attempt succeeds with probability (p + 1) / 101, otherwise it
    /// throws GameError "FAIL" and the price stays paid. A success raises the
    /// level, saves the inventory, recomputes the player's stats and counts
    /// the "UP-..." progress of the item's slot. `callBack` is not used.
    void upgradeGold(const std::function<void()>& callBack = nullptr);
    void upgradeRuby(const std::function<void()>& callBack = nullptr);

    template <class F>
    void fields(F& f) {
        ItemInven::fields(f);
        f("level", level);
    }

  private:
    struct Costs;
    Costs costs() const;
    void attempt(bool withGold);
    void reportUpgrade() const;
};

}  // namespace game
