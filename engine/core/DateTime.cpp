/*
 * Converts between tick counts, calendar fields and a packed 64-bit form. Calendar work goes
 * through a whole-day count: fromCivil() validates the fields and uses daysFromCivil(), while
 * civil() splits the ticks and uses civilFromDays() to go back. The two helpers must share the
 * same March-based year and 306-day offset, or round trips would drift.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int64_t kindShift = 62;
constexpr uint64_t ticksMask = (uint64_t{1} << kindShift) - 1;

bool isLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int64_t y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Days since 0001-01-01 of a civil date, and back (the era-based method:
// years counted from March so the leap day falls at a year's end).
int64_t daysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year.
    y -= m <= 2;
    const int64_t era = y / 400;  // y >= 0 for every year we accept
    const int64_t yoe = y - era * 400;
    // Gives the days before the month, with March as month 0. For 0001-01-01 the year becomes 0
    // and the month 10, so doy is 1532 / 5 = 306, and the final subtraction yields day 0.
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0000-03-01 is day 0 of the era count; 0001-01-01 is day 306
}

void civilFromDays(int64_t days, int64_t& y, int& m, int& d) {
    days += 306;
    const int64_t era = days / 146097;
    const int64_t doe = days - era * 146097;
    // Removes the leap days before dividing by 365. On an era's last day, 146096, this is (146096
    // - 100 + 4 - 1) / 365 = 399; without the last term it would reach 400, a year outside the
    // era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month index 10 is January and 11 February, which belong to the next civil year, hence the
    // added 1 below.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

}  // namespace

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("not a calendar moment: " + std::to_string(year) + "-" +
                                std::to_string(month) + "-" + std::to_string(day) + " " +
                                std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                std::to_string(second));
    const int64_t seconds = daysFromCivil(year, month, day) * 86'400 + hour * 3600 + minute * 60 + second;
    return {seconds * ticksPerSecond, kind};
}

DateTime::Civil DateTime::civil() const {
    const int64_t days = ticks / ticksPerDay;
    const int64_t secondOfDay = (ticks % ticksPerDay) / ticksPerSecond;
    int64_t y;
    int m, d;
    civilFromDays(days, y, m, d);
    return {static_cast<int>(y),
            m,
            d,
            static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60),
            static_cast<int>(secondOfDay % 60)};
}

int DateTime::dayOfWeek() const {
    // Day 0 gives 1, Monday; day 6 gives 0, Sunday.
    return static_cast<int>((ticks / ticksPerDay + 1) % 7);
}  // 0001-01-01 was a Monday

DateTime DateTime::addSeconds(double seconds) const {
    // Integer tick arithmetic: a double cannot hold today's tick count exactly.
    if (std::isnan(seconds)) return *this;
    // Every step is clamped to the calendar, so no sum can overflow.
    const double delta = std::clamp(std::round(seconds * ticksPerSecond), -static_cast<double>(maxTicks),
                                    static_cast<double>(maxTicks));
    // Both operands are at most about 3.2e18 in size, so their sum stays inside int64_t before the
    // clamp.
    return {std::clamp<int64_t>(ticks + static_cast<int64_t>(delta), 0, maxTicks), kind};
}

int64_t DateTime::toBinary() const {
    // maxTicks is below 2^62, so ticks never reach the kind bits. Local (2) sets the top bit,
    // making its stored values negative.
    return static_cast<int64_t>((static_cast<uint64_t>(kind) << kindShift) | static_cast<uint64_t>(ticks));
}

DateTime DateTime::fromBinary(int64_t binary) {
    const auto bits = static_cast<uint64_t>(binary);
    const auto kindBits = bits >> kindShift;
    const auto t = static_cast<int64_t>(bits & ticksMask);
    // The low 62 bits can hold more than maxTicks, so range needs its own check; masking already
    // rules out negative ticks.
    if (kindBits == 3 || t > maxTicks)
        throw std::invalid_argument("not a stored date-time: " + std::to_string(binary));
    return {t, static_cast<Kind>(kindBits)};
}

}  // namespace engine
