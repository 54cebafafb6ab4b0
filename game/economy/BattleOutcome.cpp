/*
 * Grades one part of a battle by its clock time and merges parts into a whole. grade sets result,
 * time, stars and bonus together so that they agree, while extend sums what was taken and paid but
 * lets the later part decide the grade.
 */
#include "game/economy/BattleOutcome.h"

#include <algorithm>

#include "engine/core/Saturate.h"

namespace game {

int BattleOutcome::starsFor(int seconds) {
    if (seconds < threeStarSeconds) return 3;
    if (seconds < twoStarSeconds) return 2;
    return 1;
}

int BattleOutcome::nextStarLimit(int seconds) {
    // The limits are exclusive: 119 s still answers 120, but at exactly 120 s the third star is
    // gone and the answer is 210.
    if (seconds < threeStarSeconds) return threeStarSeconds;
    if (seconds < twoStarSeconds) return twoStarSeconds;
    return 0;
}

int BattleOutcome::bonusFor(int stars) {
    static constexpr int bonus[] = {0, 50, 150, 500};
    // The clamp keeps the index inside the table: -1 stars pays 0 and 5 stars pays 500.
    return bonus[std::clamp(stars, 0, 3)];
}

void BattleOutcome::grade(BattleResult how, int seconds) {
    result = how;
    time = seconds;
    stars = how == BattleResult::Victory ? starsFor(seconds) : 0;
    starBonus = bonusFor(stars);
}

void BattleOutcome::extend(const BattleOutcome& later) {
    gold = engine::saturatingAdd(gold, later.gold);
    rubies = engine::saturatingAdd(rubies, later.rubies);
    exp = engine::saturatingAdd(exp, later.exp);
    starBonus = engine::saturatingAdd(starBonus, later.starBonus);
    kills = engine::saturatingAdd(kills, later.kills);
    for (size_t i = 0; i < materials.size(); ++i)
        materials[i] = engine::saturatingAdd(materials[i], later.materials[i]);
    scrolls.insert(scrolls.end(), later.scrolls.begin(), later.scrolls.end());
    combo = std::max(combo, later.combo);
    result = later.result;
    time = later.time;
    stars = later.stars;
}

}  // namespace game
