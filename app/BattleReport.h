#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class PrefStore;
}

namespace game {
class GameManager;
}

namespace app {

/// One battle as the console reports it (one JSON line).
struct BattleReport {
    std::string level;
    int difficulty = 0;
    std::string result;  // "Victory", "Lose" or "Tutorial"
    int time = 0;        // the battle clock, seconds
    int stars = 0;
    bool won = false;
    /// `gold` is what the pickups gave; `starBonus` the stars' gold beside it.
    int gold = 0, starBonus = 0, rubies = 0, exp = 0, kills = 0;
    std::map<int, int> materials;  // material id -> amount collected
    std::vector<std::string> scrolls;
    int heroHp = 0, heroHpMax = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;  // printed as whole milliseconds

    std::string json() const;
    /// What `battle` reports of a decided battle (`battleDecided`): a fought
    /// battle what its results paid, the tutorial battle what it took. The
    /// caller fills in the seconds.
    static BattleReport of(const game::GameManager& battle, const std::string& level, int difficulty);
};

/// A battle is decided when the tutorial's closing notice waits (its first
/// turn cleared, as `store` records it) or the result popup shows with its
/// buttons answering.
bool battleDecided(const game::GameManager& battle, const engine::PrefStore& store);
/// The result popup is on screen.
bool resultShowing(const game::GameManager& battle);

}  // namespace app
