#pragma once

namespace game {

struct BattleOutcome;
class AchievementData;
class HighScore;
class Inventory;
class MainItemsDefine;
class MissionData;
class PlayerData;

/// The one place where what the player earns is paid into the saved
/// record: currencies, items, mission and achievement progress, level
/// records. Screens show what it paid; they never pay themselves.
class Economy {
  public:
    /// `items`: the catalogue whose material list a battle's materials index.
    Economy(PlayerData& player, Inventory& inventory, const MainItemsDefine& items, MissionData& missions,
            AchievementData& achievements, HighScore& records);

    /// Pays a battle's (or a skip's) outcome: the gold picked up and the star
    /// bonus, the rubies, the materials and scrolls, a skip's experience; a
    /// victory counts "PASS-LEVEL" and writes the level record when it is the
    /// first or a faster one; the best combo is kept. Each outcome is paid
    /// once: the caller hands over every part of a battle exactly once.
    void applyBattle(const BattleOutcome& outcome);

  private:
    void payTakings(const BattleOutcome& outcome);
    void countVictory(const BattleOutcome& outcome);

    PlayerData& player_;
    Inventory& inventory_;
    const MainItemsDefine& items_;
    MissionData& missions_;
    AchievementData& achievements_;
    HighScore& records_;
};

}  // namespace game
