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
/// upgrade table of the piece's rarity at its current level. At
/// MainItemInven::maxLevel, and for a piece whose code lost its definition,
/// both prices read -1 (not for sale) and the chance 0.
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

    /// One upgrade attempt paid in gold (rubies). An upgrade that cannot be
    /// bought refuses before anything is paid: "NOT_EXIST" for a piece
    /// without a definition, "MAX_LEVEL" at the top level, "NOT_ENOUGHT_GOLD"
    /// ("NOT_ENOUGHT_RUBY") for a price out of reach or not offered in that
    /// currency. The price is paid first; with a table chance
    /// p the attempt succeeds with probability (p + 1) / 101, otherwise it
    /// throws GameError "FAIL" and the price stays paid. A success raises the
    /// level, saves the inventory, recomputes the player's stats and counts
    /// the "UP-..." progress of the item's slot.
    void upgradeGold(MainItemInven& item);
    void upgradeRuby(MainItemInven& item);

  private:
    struct Costs;
    Costs costs(const MainItemInven& item) const;
    void requireBuyable(const MainItemInven& item, bool withGold) const;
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
