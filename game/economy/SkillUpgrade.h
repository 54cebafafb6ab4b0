#pragma once

namespace game {

class MissionData;
class PlayerData;
class SkillData;
class SkillSave;

/// Buying the next level of a skill with gold or rubies.
class SkillUpgrade {
  public:
    SkillUpgrade(PlayerData& player, SkillData& skills, MissionData& missions);

    /// Every condition is open, a level is left and the player has the
    /// price in gold (rubies).
    bool canUpgradeGold(const SkillSave& save) const;
    bool canUpgradeRuby(const SkillSave& save) const;
    /// Buys the next level: type 0 with gold, any other type with rubies.
    /// Does nothing while the menu tutorial runs, while a condition is
    /// closed, at level 10 or for a skill without a price. Throws GameError
    /// "NOT_ENOUGHT_GOLD" / "NOT_ENOUGHT_RUBY" before changing anything.
    /// Raises the level (SkillData::raiseLevel), recomputes the player's
    /// stats, counts "UP-SKILL" and raises SkillData::onUpgrade.
    void upgrade(SkillSave& save, int type);

  private:
    bool affordable(const SkillSave& save, int type) const;
    bool forSale(const SkillSave& save, int cost) const;

    PlayerData& player_;
    SkillData& skills_;
    MissionData& missions_;
};

}  // namespace game
