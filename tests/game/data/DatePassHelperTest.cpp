/*
 * Pins down how day stamps and moments are written, read back and compared. The fixture's clock
 * begins on 12/20/2026; setClock jumps to a given date, while game().run lets time pass. Stamps
 * travel through the preference store, so most tests look at both the answer and the stored text.
 * Parsing and clock text depend on neither clock nor store and are tested without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/DatePassHelper.h"
#include "tests/game/GameFixture.h"

using game::DatePassHelper;
using F = DatePassHelper::DateFormat;

class DatePassHelperTest : public GameFixture {
  protected:
    // The time defaults to 10:00:00, so tests about days need to name only the date.
    void setClock(int y, int mo, int d, int h = 10, int mi = 0, int s = 0) {
        game().engine().clock().set(engine::DateTime::fromCivil(y, mo, d, h, mi, s));
    }
    // Runs the rule and tells which branch it took.
    std::string newDay(const std::string& key) {
        // Stays empty when neither callback runs, so a rule that does nothing fails the comparison
        // too.
        std::string taken;
        DatePassHelper::processIfNewDay(
            key, F::ddMMyyyy, [&] { taken = "true"; }, [&] { taken = "false"; }, true);
        return taken;
    }
};

TEST_F(DatePassHelperTest, NewDayRuleRunsOncePerDayAndAgainAfterTheClockGoesBack) {
    EXPECT_EQ(newDay("TEST-DAY"), "true");
    EXPECT_EQ(store().getString("TEST-DAY"), "12/20/2026");
    // The first call stored today's stamp, so the second finds equal text and takes the other
    // branch.
    EXPECT_EQ(newDay("TEST-DAY"), "false");

    setClock(2026, 12, 21);
    EXPECT_EQ(newDay("TEST-DAY"), "true");
    EXPECT_EQ(store().getString("TEST-DAY"), "12/21/2026");

    // Plain text comparison: an earlier day is a different day too.
    setClock(2026, 12, 19);
    EXPECT_EQ(newDay("TEST-DAY"), "true");
    EXPECT_EQ(store().getString("TEST-DAY"), "12/19/2026");
}

TEST_F(DatePassHelperTest, NewDayRuleWithoutOverwriteKeepsTheStoredDay) {
    // The last argument, false, keeps the rule from storing the day. The second call therefore
    // still sees a new day, which gives two calls and no key. The same-day callback may be null
    // here because that branch is not taken.
    int calls = 0;
    DatePassHelper::processIfNewDay(
        "TEST-DAY", F::ddMMyyyy, [&] { ++calls; }, nullptr, false);
    DatePassHelper::processIfNewDay(
        "TEST-DAY", F::ddMMyyyy, [&] { ++calls; }, nullptr, false);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(store().hasKey("TEST-DAY"));
}

TEST_F(DatePassHelperTest, SecondsPassedCountWholeSecondsAndMinusOneWhenNeverStored) {
    EXPECT_EQ(DatePassHelper::getSecPassed("TEST-START"), -1);
    // The stored text ends at whole seconds, so the half second is lost in it. The elapsed count
    // must still come out as 0 right after saving and as 90 after 90 seconds.
    game().run(0.5);  // a moment with a fraction of a second
    DatePassHelper::saveNowToPref("TEST-START", F::ddMMyyyyhhmmss);
    EXPECT_EQ(DatePassHelper::getSecPassed("TEST-START"), 0);
    game().run(90);
    EXPECT_EQ(DatePassHelper::getSecPassed("TEST-START"), 90);
    setClock(2026, 12, 20, 9, 0, 0);  // an hour before the stored moment
    // A clock set back gives a negative count; it is not clamped to 0.
    EXPECT_LT(DatePassHelper::getSecPassed("TEST-START"), 0);
}

TEST_F(DatePassHelperTest, UnparsableStoredDateLogsAndCountsFromNow) {
    std::vector<std::string> errors;
    engine::Log::setSink([&](std::string_view line, bool isError) {
        if (isError) errors.emplace_back(line);
    });
    // The text has the right shape, but there is no month 31 and no hour 99. The answer 0 keeps a
    // damaged value apart from a missing key, which gives -1, and the single log line names the
    // key.
    store().setString("TEST-START", "31/31/2026 99:00:00");
    EXPECT_EQ(DatePassHelper::getSecPassed("TEST-START"), 0);
    engine::Log::setSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("TEST-START"), std::string::npos);
}

TEST_F(DatePassHelperTest, FormatsAreMonthFirst) {
    // The 7th would also pass as a month, so swapped parts would show up as 07/03/2026. The
    // enumerator names begin with dd, yet the month is written first. One-digit parts prove the
    // zero padding.
    setClock(2026, 3, 7, 14, 5, 9);
    EXPECT_EQ(DatePassHelper::getNowString(F::ddMMyyyy), "03/07/2026");
    EXPECT_EQ(DatePassHelper::getNowString(F::ddMMyyyyhhmmss), "03/07/2026 14:05:09");
    EXPECT_EQ(DatePassHelper::getNowString(F::hhmmss), "14:05:09");
}

TEST(DatePassHelperParse, RejectsTextsThatDoNotFitTheFormatExactly) {
    for (const char* text : {"", "3/7/2026", "03/07/26", "03/07/2026 14:05", "02/30/2026", "13/01/2026",
                             "03/07/2026x", "ab/cd/efgh"})
        EXPECT_FALSE(DatePassHelper::parse(text, F::ddMMyyyy)) << text;
    EXPECT_FALSE(DatePassHelper::parse("03/07/2026 24:00:00", F::ddMMyyyyhhmmss));
    // 2024 is a leap year, so February 29 exists, whereas February 30 above never does.
    EXPECT_TRUE(DatePassHelper::parse("02/29/2024", F::ddMMyyyy));
}

TEST(DatePassHelperClockText, SplitsSecondsIntoTwoDigitParts) {
    struct Case {
        int seconds;
        bool full;
        const char* text;
    };
    // Without the full flag the hours are left out only while they are zero: 245 is 4 * 60 + 5 and
    // gives 04:05, 3845 is 3600 + 245 and gives 01:04:05. Hours are padded to two digits but not
    // cut, so 360000 / 3600 shows as 100.
    for (const Case& c : {Case{59, false, "00:59"}, Case{59, true, "00:00:59"}, Case{3600, false, "01:00:00"},
                          Case{360000, true, "100:00:00"}, Case{245, false, "04:05"},
                          Case{3845, false, "01:04:05"}, Case{0, false, "00:00"}})
        EXPECT_EQ(DatePassHelper::splitSecondToString(c.seconds, c.full), c.text) << c.seconds;
}
