#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

/// How a battle ended when its result was shown.
enum class BattleResult { Victory, Lose };

/// What one battle (or a skip ticket) gives the player, as a value: the
/// takings collected, how it was graded and what the result screen shows.
/// The economy pays it (Economy::applyBattle); screens only read it.
struct BattleOutcome {
    std::string levelName;  // "2-13"
    int difficulty = 0;     // 0 Easy, 1 Normal, 2 Hard
    BattleResult result = BattleResult::Lose;
    /// Seconds on the battle clock (a skip: the level's record time).
    int time = 0;
    int stars = 0;      // 0 on a defeat, 1..3 on a victory
    int starBonus = 0;  // gold paid for the stars, beside the pickups' gold
    int gold = 0;       // the coins picked up (a skip: the estimate)
    int rubies = 0;
    int exp = 0;
    /// Materials by index (material id - 1).
    std::array<int, 12> materials{};
    /// Item codes of the scrolls picked up, in order.
    std::vector<std::string> scrolls;
    int kills = 0;  // ordinary enemies and bosses killed
    int combo = 0;  // the best run of hits
    /// A fought battle's experience reached the hero kill by kill; a skip's
    /// experience is paid with the rest of the outcome.
    bool fought = true;

    bool won() const { return result == BattleResult::Victory; }

    /// The winning times under which a victory earns three and two stars.
    static constexpr int threeStarSeconds = 120;
    static constexpr int twoStarSeconds = 210;
    /// Stars for a winning time: under 120 s three, under 210 s two, else one.
    static int starsFor(int seconds);
    /// The next star limit a battle at `seconds` can still win under: 120,
    /// then 210; 0 once both have passed.
    static int nextStarLimit(int seconds);
    /// The star bonus for 0..3 stars: 0, 50, 150, 500 gold.
    static int bonusFor(int stars);

    /// Grades the outcome: a victory by its time, a defeat with no stars.
    void grade(BattleResult how, int seconds);

    /// Adds a later part of the same battle (what was taken after a
    /// continue): the takings add up, the grade is the later part's.
    void extend(const BattleOutcome& later);
};

}  // namespace game
