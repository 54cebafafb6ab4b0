/*
 * Writes moments of the engine clock as fixed-width texts in the preference store and reads them
 * back to decide whether a day has passed or how many seconds have. format and parse are the two
 * directions of the same layouts, and the other methods build on them. processIfNewDay compares
 * the texts for equality, while processIfLaterDay and saveNowUnlessAhead need an order and so
 * compare parsed moments. The current moment comes from Runtime's engine, which must be available
 * before a method asks for it.
 */
#include "game/data/DatePassHelper.h"

#include <climits>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/Prefs.h"
#include "game/data/Runtime.h"

namespace game {

// Indexed by the value of DateFormat, so the order must follow the enum. format and parse spell
// out the layouts themselves, so a changed layout has to be changed there as well.
const std::array<std::string, 3> DatePassHelper::DateFormatString = {"MM/dd/yyyy", "MM/dd/yyyy HH:mm:ss",
                                                                     "HH:mm:ss"};

namespace {

engine::DateTime now() {
    return Runtime::engine().clock().now();
}

// A part of 9 or less gets a leading zero (7 -> 07; 100 stays 100).
std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    if (value <= 9) text.insert(text.begin(), '0');
    return text;
}

// Reads exactly `width` digits at `pos`; false when a character is not a digit.
bool digits(const std::string& text, size_t& pos, size_t width, int& out) {
    // The length is checked first so that the loop never indexes past the text.
    if (pos + width > text.size()) return false;
    out = 0;
    for (size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    // The position moves only after the whole group has matched. After a failure out may hold part
    // of a number, so the caller has to discard it.
    pos += width;
    return true;
}

bool literal(const std::string& text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::string DatePassHelper::format(engine::DateTime moment, DateFormat format) {
    const auto c = moment.civil();
    // The longest layout takes 19 characters with a four-digit year, plus the terminator.
    char buf[32];
    switch (format) {
        case DateFormat::ddMMyyyy:
            std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", c.month, c.day, c.year);
            break;
        case DateFormat::ddMMyyyyhhmmss:
            std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, c.hour,
                          c.minute, c.second);
            break;
        case DateFormat::hhmmss:
            std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", c.hour, c.minute, c.second);
            break;
    }
    return buf;
}

std::optional<engine::DateTime> DatePassHelper::parse(const std::string& text, DateFormat format) {
    // A date without a time keeps these zeros and means midnight, so two such moments compare by
    // day alone.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    size_t pos = 0;
    const bool hasDate = format != DateFormat::hhmmss;
    const bool hasTime = format != DateFormat::ddMMyyyy;
    if (hasDate) {
        // For "03/07/2024" the month is 3, the day 7 and the year 2024, and pos ends at 10. The
        // chain stops at the first mismatch.
        if (!digits(text, pos, 2, month) || !literal(text, pos, '/') || !digits(text, pos, 2, day) ||
            !literal(text, pos, '/') || !digits(text, pos, 4, year))
            return std::nullopt;
        if (hasTime && !literal(text, pos, ' ')) return std::nullopt;
    } else {
        // A time alone is placed on the current day, so the same text gives another moment
        // tomorrow.
        const auto today = now().civil();
        year = today.year, month = today.month, day = today.day;
    }
    if (hasTime &&
        (!digits(text, pos, 2, hour) || !literal(text, pos, ':') || !digits(text, pos, 2, minute) ||
         !literal(text, pos, ':') || !digits(text, pos, 2, second)))
        return std::nullopt;
    // Text left over after the last part is refused too. Month and day are not checked here: an
    // out_of_range from fromCivil becomes an empty result.
    if (pos != text.size() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    try {
        return engine::DateTime::fromCivil(year, month, day, hour, minute, second,
                                           engine::DateTime::Kind::Local);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string DatePassHelper::getNowString(DateFormat f) {
    return format(now(), f);
}

void DatePassHelper::saveNowToPref(const std::string& code, DateFormat f) {
    Prefs::store().setString(code, getNowString(f));
}

void DatePassHelper::processIfNewDay(const std::string& code, DateFormat f,
                                     const std::function<void()>& onTrue,
                                     const std::function<void()>& onFalse, bool overWriteDate) {
    const std::string stored = Prefs::store().getString(code);
    // Equality means "same day" only for ddMMyyyy; with ddMMyyyyhhmmss the texts match only within
    // the same second.
    if (!stored.empty() && stored == getNowString(f)) {
        if (onFalse) onFalse();
        return;
    }
    // The callback runs before the date is stored, so it still sees the old text, and if it
    // throws, the day is not marked as done.
    if (onTrue) onTrue();
    if (overWriteDate) saveNowToPref(code, f);
}

namespace {

// The stored day under `code` compared with today: below 0 before today,
// 0 today, above 0 ahead; before today when nothing readable is stored.
int storedDayAgainstToday(const std::string& code, DatePassHelper::DateFormat f) {
    // Parsed because month-first texts do not sort by date: "12/31/2023" is greater than
    // "01/01/2024" as text, yet it is the earlier day.
    const auto stored = DatePassHelper::parse(Prefs::store().getString(code), f);
    // Today goes through the same text so that both sides lose the same precision. Compared with
    // the raw clock, a ddMMyyyy date stored today would be midnight and look earlier than now.
    const auto today = DatePassHelper::parse(DatePassHelper::getNowString(f), f);
    if (!stored || !today) return -1;
    return *stored < *today ? -1 : *stored == *today ? 0 : 1;
}

}  // namespace

void DatePassHelper::processIfLaterDay(const std::string& code, DateFormat f,
                                       const std::function<void()>& onTrue) {
    if (storedDayAgainstToday(code, f) >= 0) return;
    if (onTrue) onTrue();
    saveNowToPref(code, f);
}

void DatePassHelper::saveNowUnlessAhead(const std::string& code, DateFormat f) {
    // An unreadable text counts as -1 and is replaced; a readable later day is kept.
    if (storedDayAgainstToday(code, f) <= 0) saveNowToPref(code, f);
}

engine::DateTime DatePassHelper::getDateTimeFromPref(const std::string& code, DateFormat f) {
    const std::string stored = Prefs::store().getString(code);
    if (auto moment = parse(stored, f)) return *moment;
    engine::Log::error("String '" + stored + "' under " + code +
                       " was not recognized as a valid DateTime in format " +
                       DateFormatString[static_cast<int>(f)]);
    return now();
}

int DatePassHelper::getSecPassed(const std::string& code) {
    // Tested before the read below, which would log an error for an empty text and return the
    // current time. A damaged text that is not empty does take that path and gives about 0
    // seconds.
    if (Prefs::store().getString(code).empty()) return -1;
    const double seconds = now() - getDateTimeFromPref(code, DateFormat::ddMMyyyyhhmmss);
    // A moment centuries away (a damaged text) must not overflow the count.
    if (seconds >= static_cast<double>(INT_MAX)) return INT_MAX;
    // Converting a double outside the range of int is undefined, so both ends are clamped before
    // the cast.
    if (seconds <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(seconds);  // toward zero
}

std::string DatePassHelper::splitSecondToString(int value, bool isFull) {
    // 3725 splits into 1 hour, 2 minutes and 5 seconds and gives "01:02:05"; 125 gives "02:05", or
    // "00:02:05" when isFull. Hours are not wrapped into days, so 360000 gives "100:00:00".
    const int hours = value / 3600;
    const int minutes = value % 3600 / 60;
    const int seconds = value % 3600 % 60;
    if (hours <= 0 && !isFull) return twoDigits(minutes) + ":" + twoDigits(seconds);
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

}  // namespace game
