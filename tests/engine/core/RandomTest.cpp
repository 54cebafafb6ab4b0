/*
 * Checks that the generator repeats its numbers for a given seed and that its integer and float
 * ranges keep to their bounds. Fixed seeds make every run draw the same values, so the checks on
 * random output cannot fail by chance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Moves the generator on by n draws, so two generators compare equal only from the same state.
std::vector<int> draws(Random& r, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(r.range(0, 1000));
    return out;
}

TEST(RandomTest, SameSeedSameNumbersOnEveryPlatform) {
    Random a(42), b(7);
    // Seeding again must discard the state left from 7 completely.
    b.seed(42);
    const auto first = draws(a, 8);
    EXPECT_EQ(first, draws(b, 8));
    // Pinned: the mapping is ours, so these must not change with the standard library.
    EXPECT_THAT(first, ::testing::ElementsAre(406, 824, 450, 662, 381, 428, 536, 144));
    Random c(43);
    EXPECT_NE(first, draws(c, 8));
}

TEST(RandomTest, IntegerRangesStayInBoundsAndReachBothEnds) {
    Random r(1);
    std::set<int> exclusive, inclusive;
    // With at most six possible values, 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
        exclusive.insert(r.range(-2, 3));
        inclusive.insert(r.rangeInclusive(-2, 3));
    }
    EXPECT_EQ(exclusive, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(inclusive, (std::set<int>{-2, -1, 0, 1, 2, 3}));
}

TEST(RandomTest, DegenerateAndExtremeRanges) {
    Random r(2);
    EXPECT_EQ(r.range(5, 5), 5);
    // An empty or reversed range gives its first argument instead of failing.
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.rangeInclusive(4, 4), 4);
    EXPECT_EQ(r.rangeInclusive(4, 1), 4);
    for (int i = 0; i < 100; ++i) {
        const int full = r.rangeInclusive(INT_MIN, INT_MAX);  // span 2^32 must not overflow
        (void)full;
        EXPECT_LT(r.range(INT_MIN, INT_MAX), INT_MAX);
    }
}

TEST(RandomTest, FloatsCoverTheClosedRange) {
    Random r(3);
    // Each starts at the opposite end, so the first draws replace them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float f = r.range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
}

}  // namespace
}  // namespace engine
