#pragma once

namespace game {

class AchievementData;
class Inventory;
class MainItemInven;
class MainItemsDefine;
class MissionData;
class NItemDefine;
class PlayerData;

/// What an upgrade of an owned piece of equipment costs and gives, from the
/// upgrade table of the piece's rarity at its current level. Prices and the
/// chance are not meaningful at MainItemInven::maxLevel; a piece whose code
/// lost its definition reads as not upgradable (gold -1, ruby price out of
/// reach).
class ItemUpgrade {
  public:
    ItemUpgrade(PlayerData& player, Inventory& inventory, const MainItemsDefine& items,
                const NItemDefine& tables, MissionData& missions, AchievementData& achievements);

    /// The gold price of the next level; -1 when it cannot be bought with gold.
    int goldCost(const MainItemInven& item) const;
    int rubyCost(const MainItemInven& item) const;
    /// The table chance p of the next level (see upgradeGold).
    int percentSuccess(const MainItemInven& item) const;
    bool canUpgradeWithGold(const MainItemInven& item) const;
    bool canUpgradeWithRuby(const MainItemInven& item) const;

    /// One upgrade attempt paid in gold (rubies). Does nothing when the
    /// upgrade cannot be bought. The price is paid first; with a table chance
    /// p the attempt succeeds with probability (p + 1) / 101, otherwise it
    /// throws GameError "FAIL" and the price stays paid. A success raises the
    /// level, saves the inventory, recomputes the player's stats and counts
    /// the "UP-..." progress of the item's slot.
    void upgradeGold(MainItemInven& item);
    void upgradeRuby(MainItemInven& item);

  private:
    struct Costs;
    Costs costs(const MainItemInven& item) const;
    void attempt(MainItemInven& item, bool withGold);
    void reportUpgrade(const MainItemInven& item);

    PlayerData& player_;
    Inventory& inventory_;
    const MainItemsDefine& items_;
    const NItemDefine& tables_;
    MissionData& missions_;
    AchievementData& achievements_;
};

}  // namespace game
