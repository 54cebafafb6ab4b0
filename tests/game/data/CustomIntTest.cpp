/*
 * Pins how ints shorten to text: the unit is picked before rounding, so 999999 gives 1000k rather
 * than 1m, and halves round up, 12500 giving 13k.
 */
#include <gtest/gtest.h>

#include "game/data/CustomInt.h"

TEST(CustomInt, CompactTextAtTheBoundaries) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c :
         {Case{-5, "-5"}, Case{0, "0"}, Case{9999, "9999"}, Case{10000, "10k"}, Case{12000, "12k"},
          Case{12345, "12k"}, Case{12500, "13k"}, Case{12499, "12k"}, Case{999999, "1000k"},
          Case{1000000, "1m"}, Case{1500000, "2m"}, Case{2000000, "2m"}, Case{2147483647, "2147m"}})
        EXPECT_EQ(game::CustomInt::toString(c.value), c.text) << c.value;
}
