/*
 * Checks the rewards estimated for skipping a level against a small enemy table and fixed random
 * seeds. Experience is computed from each enemy kind's level and the bonus percentage, so its
 * totals are exact. Gold and rubies are rolled, so they are compared with a replay of the same
 * seed and with ranges over many runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/battle/GameConfig.h"
#include "game/data/EnemiesDefine.h"
#include "game/data/LevelData.h"
#include "game/menus/levels/SkipEstimate.h"

using game::SkipEstimate;

namespace {

game::GameConfig withExpBonus(int percent) {
    game::GameConfig config;
    config.addExpDropBase = percent;
    return config;
}

game::EnemiesDefine enemies() {
    game::EnemiesDefine table;
    game::EnemyDefine grunt;
    grunt._name = "Grunt";
    grunt.exp = 10;
    grunt.increase = 1.5f;
    game::EnemyDefine boss = grunt;
    boss._name = "Ogre";
    boss.exp = 100;
    // A growth factor of 1 keeps the boss at 100 experience whatever its level.
    boss.increase = 1;
    table.list = {grunt, boss};
    return table;
}

/// Four kinds: one triple in each turn and in the boss list, with counts that
/// must not multiply anything.
game::LevelData fourKinds() {
    game::LevelData level;
    level.turn1 = {"Grunt", "5", "1"};
    level.turn2 = {"Grunt", "9", "2"};
    level.turn3 = {"Grunt", "1", "3"};
    level.boss = {"Ogre", "2", "1"};
    return level;
}

TEST(SkipEstimate, FourKindsGiveFourExperienceValuesAtTheirWrittenLevel) {
    const auto table = enemies();
    engine::Random random(7);
    const auto estimate = SkipEstimate::estimate(fourKinds(), table, withExpBonus(0), random);
    // 10 x 1.5^level for level 1, 2, 3 (truncated), then the boss at 100.
    EXPECT_EQ(estimate.exp, 15 + 22 + 33 + 100);
}

TEST(SkipEstimate, AddExpRaisesEachKindWithIntegerArithmetic) {
    const auto table = enemies();
    engine::Random random(7);
    const auto estimate = SkipEstimate::estimate(fourKinds(), table, withExpBonus(15), random);
    // The 15 percent is truncated for each kind: 2.25 gives 2, 3.3 gives 3, 4.95 gives 4. The sum
    // is 194; raising the total of 170 at once would give 195.
    EXPECT_EQ(estimate.exp, (15 + 2) + (22 + 3) + (33 + 4) + (100 + 15));
}

TEST(SkipEstimate, DrawsOneGoldAndOneRubyRollPerKind) {
    const auto table = enemies();
    for (uint64_t seed : {1u, 7u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        engine::Random random(seed), replay(seed);
        const auto estimate = SkipEstimate::estimate(fourKinds(), table, withExpBonus(0), random);
        int gold = 0, ruby = 0;
        for (int kind = 0; kind < 4; ++kind) {
            // The replay must roll in the estimate's order, gold before ruby for each kind, or the
            // two sequences drift apart.
            gold += replay.rangeInclusive(2, 24);
            ruby += replay.rangeInclusive(1, 100) < 30;
        }
        EXPECT_EQ(estimate.gold, gold);
        EXPECT_EQ(estimate.ruby, ruby);
        // Equal next values show that both generators stand at the same position; the wide range
        // makes a chance match unlikely.
        EXPECT_EQ(random.rangeInclusive(0, 1 << 30), replay.rangeInclusive(0, 1 << 30))
            << "same number of draws";
    }
}

TEST(SkipEstimate, GoldStaysInRangeAndRubiesComeAt29In100) {
    const auto table = enemies();
    game::LevelData one;
    one.turn1 = {"Grunt", "1", "1"};
    engine::Random random(99);
    // Both start outside the rolled range of 2 to 24, so the first run replaces them.
    int rubies = 0, lowest = 100, highest = 0;
    constexpr int runs = 20000;
    for (int i = 0; i < runs; ++i) {
        const auto estimate = SkipEstimate::estimate(one, table, withExpBonus(0), random);
        rubies += estimate.ruby;
        lowest = std::min(lowest, estimate.gold);
        highest = std::max(highest, estimate.gold);
    }
    EXPECT_EQ(lowest, 2);
    EXPECT_EQ(highest, 24);
    // Accepts roughly 5500 to 6100 rubies in 20000 runs.
    EXPECT_NEAR(static_cast<double>(rubies) / runs, 0.29, 0.015);
}

TEST(SkipEstimate, PartialTriplesAndAnEmptyBossCountNothing) {
    const auto table = enemies();
    game::LevelData level;
    level.turn1 = {"Grunt", "1", "1", "Ogre", "1"};  // a trailing part is no enemy
    engine::Random random(3);
    const auto estimate = SkipEstimate::estimate(level, table, withExpBonus(0), random);
    // Grunt at level 1 alone gives 15; counting the incomplete Ogre would add 100.
    EXPECT_EQ(estimate.exp, 15);
    EXPECT_LE(estimate.gold, 24);
}

}  // namespace
