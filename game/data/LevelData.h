#pragma once

#include <string>
#include <vector>

#include "game/data/DataModel.h"

namespace game {

/// The definition of one level, a designer asset found by the path
/// "GameData/LevelData/" + level name ("GameData/LevelData/2-13"). Turns and
/// the boss list are flat triples of enemy name, count and level (1-based,
/// as decimal texts); material arrays are flat pairs of material id and
/// amount. Never changed at run time.
class LevelData : public DefineModel<LevelData> {
  public:
    std::string code;
    std::vector<std::string> turn1, turn2, turn3;
    /// Fewer than two elements: the level has no boss.
    std::vector<std::string> boss;
    std::vector<int> materialTurn1, materialTurn2, materialTurn3;
    std::vector<int> scroll;
    std::string nameLevel;
    std::string description;
    int exp = 0;
    int gold = 0;

    bool hasBoss() const { return boss.size() >= 2; }

    /// Its stored copy, if one is ever written, lives under "LevelData" + code.
    std::string storageKey() const override { return "LevelData" + code; }
    /// Levels are checked as content only: nothing stores or loads them.
    std::string problem(const GameAssets&) const override { return {}; }

    template <class F>
    void fields(F& f) {
        f("code", code);
        f("turn1", turn1);
        f("turn2", turn2);
        f("turn3", turn3);
        f("boss", boss);
        f("materialTurn1", materialTurn1);
        f("materialTurn2", materialTurn2);
        f("materialTurn3", materialTurn3);
        f("scroll", scroll);
        f("nameLevel", nameLevel);
        f("description", description);
        f("exp", exp);
        f("gold", gold);
    }

    /// "map-level", decimal without leading zeros: 2-13.
    static std::string levelName(int map, int level) {
        return std::to_string(map) + "-" + std::to_string(level);
    }
    static std::string assetPath(const std::string& levelName) { return "GameData/LevelData/" + levelName; }
};

}  // namespace game
