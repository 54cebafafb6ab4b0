/*
 * Checks a date and time stored as a count of 100 ns ticks plus a kind. Calendar fields are turned
 * into ticks and back, arithmetic in seconds moves the ticks and stops at the smallest and largest
 * date, and the binary form packs kind and ticks into one 64-bit integer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/DateTime.h"

namespace engine {
namespace {

using Civil = DateTime::Civil;

// The years 1600 and 2000 are leap years because 400 divides them, while 1900 is not, so there
// February 28 is followed by March 1.
TEST(DateTimeTest, CivilRoundTripAcrossLeapYearsAndCalendarEnds) {
    for (const Civil c :
         {Civil{1, 1, 1, 0, 0, 0}, Civil{1600, 2, 29, 12, 0, 0}, Civil{1900, 2, 28, 23, 59, 59},
          Civil{1900, 3, 1, 0, 0, 0}, Civil{2000, 2, 29, 6, 30, 0}, Civil{2024, 12, 31, 23, 59, 59},
          Civil{2026, 12, 20, 14, 5, 9}, Civil{9999, 12, 31, 23, 59, 59}}) {
        const DateTime d = DateTime::fromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(d.civil(), c) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(d.kind, DateTime::Kind::Local);
    }
    // Ticks as the rest of the world counts them: 1970-01-01 is 621355968000000000.
    EXPECT_EQ(DateTime::fromCivil(1970, 1, 1).ticks, 621'355'968'000'000'000);
    // The fields stop at whole seconds. A second has 10,000,000 ticks, so 9,999,999 more reach the
    // last tick of the range.
    EXPECT_EQ(DateTime::fromCivil(9999, 12, 31, 23, 59, 59).ticks + 9'999'999, DateTime::maxTicks);
    EXPECT_EQ(DateTime::fromCivil(2026, 12, 20).dayOfWeek(), 0);  // a Sunday
}

TEST(DateTimeTest, ArithmeticCrossesMonthAndLeapDay) {
    const DateTime feb28 = DateTime::fromCivil(2024, 2, 28, 23, 0, 0);
    EXPECT_EQ(feb28.addSeconds(3600).civil(), (Civil{2024, 2, 29, 0, 0, 0}));
    EXPECT_EQ(feb28.addSeconds(86400 + 3600).civil(), (Civil{2024, 3, 1, 0, 0, 0}));
    // February 28 is day 59 of the year, so going back 59 days lands on the last day of the year
    // before.
    EXPECT_EQ(feb28.addSeconds(-86400 * 59.0).civil(), (Civil{2023, 12, 31, 23, 0, 0}));
    const DateTime later = feb28.addSeconds(90.5);
    EXPECT_DOUBLE_EQ(later - feb28, 90.5);
    // Measures from the first argument to the second, so the sign is the reverse of later - feb28.
    EXPECT_DOUBLE_EQ(DateTime::secondsBetween(later, feb28), -90.5);
    EXPECT_LT(feb28, later);
    EXPECT_EQ(DateTime::minValue().addSeconds(-1), DateTime::minValue());
    EXPECT_EQ(DateTime::maxValue().addSeconds(1), DateTime::maxValue());
    // So large a value does not fit into 64-bit ticks, so it has to be limited before it is
    // converted to an integer.
    EXPECT_EQ(DateTime::maxValue().addSeconds(-1e300), DateTime::minValue());
    EXPECT_EQ(feb28.addSeconds(1e300), DateTime::maxValue());
}

TEST(DateTimeTest, InvalidFieldsAreRejected) {
    EXPECT_THROW(DateTime::fromCivil(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::fromCivil(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::fromCivil(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime::fromCivil(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime::fromCivil(2024, 1, 1, 24, 0, 0), std::out_of_range);
}

TEST(DateTimeTest, BinaryFormKeepsKindAndTicks) {
    for (const auto kind : {DateTime::Kind::Local, DateTime::Kind::Utc, DateTime::Kind::Unspecified}) {
        // The fraction is 1,234,567 ticks, so the round trip would show a loss of even the last
        // digit.
        const DateTime d = DateTime::fromCivil(2026, 12, 20, 14, 5, 9, kind).addSeconds(0.1234567);
        const DateTime back = DateTime::fromBinary(d.toBinary());
        EXPECT_EQ(back.ticks, d.ticks);
        EXPECT_EQ(back.kind, kind);
    }
    const DateTime local = DateTime::fromCivil(2026, 1, 1);
    // The kind sits in the top two bits, above the ticks, and Local is stored there as 2.
    EXPECT_EQ(static_cast<uint64_t>(local.toBinary()) >> 62, 2u);
    EXPECT_LT(local.toBinary(), 0);                                 // the Local bit is the sign bit
    EXPECT_THROW(DateTime::fromBinary(-1), std::invalid_argument);  // kind bits 3
    // Here the kind bits are valid and the tick count alone is one too large.
    EXPECT_THROW(DateTime::fromBinary(DateTime::maxTicks + 1), std::invalid_argument);
}

}  // namespace
}  // namespace engine
