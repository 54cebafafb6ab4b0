#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A calendar moment: 100 ns ticks since 0001-01-01 00:00:00 on the
/// proleptic Gregorian calendar, plus what kind of time it is. No time zone
/// is kept: a Local moment is the wall-clock reading the Clock gave.
/// Comparison and differences look at the ticks only.
struct DateTime {
    enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int64_t ticksPerDay = 86'400 * ticksPerSecond;
    /// 9999-12-31 23:59:59.9999999.
    static constexpr int64_t maxTicks = 3'652'059 * ticksPerDay - 1;

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    struct Civil {
        int year, month, day, hour, minute, second;
        friend bool operator==(const Civil&, const Civil&) = default;
    };

    static constexpr DateTime minValue() { return {0, Kind::Unspecified}; }
    static constexpr DateTime maxValue() { return {maxTicks, Kind::Unspecified}; }
    /// Throws std::out_of_range for fields outside the calendar (month 13,
    /// February 30, year 0 ...).
    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              Kind kind = Kind::Local);
    /// Calendar fields, whole seconds (the sub-second part is dropped).
    Civil civil() const;
    /// 0 = Sunday.
    int dayOfWeek() const;

    /// A moment `seconds` later (earlier when negative), rounded to the tick,
    /// held at the calendar's ends: a timer started late in the year 9999
    /// ends at its last moment instead of failing. NaN adds nothing.
    DateTime addSeconds(double seconds) const;
    /// Seconds from `from` to `to` (negative when `to` is earlier).
    static double secondsBetween(DateTime from, DateTime to) { return to - from; }
    friend double operator-(DateTime a, DateTime b) {
        return static_cast<double>(a.ticks - b.ticks) / ticksPerSecond;
    }

    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

    /// 64-bit form for storage: kind in the top two bits, ticks in the low
    /// 62. A Local moment keeps its local ticks, so reading it back gives the
    /// same wall-clock reading (not adjusted for a time zone change).
    int64_t toBinary() const;
    /// Inverse of toBinary. Throws std::invalid_argument for a value no
    /// toBinary produces (kind bits 3, ticks past maxValue).
    static DateTime fromBinary(int64_t binary);
};

}  // namespace engine
