#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace game {

/// Moments written as date texts under preference keys and compared with
/// the device's local time: the daily resets, countdowns and periods.
class DatePassHelper {
  public:
    /// The member names read day-month, but every format is month first.
    enum class DateFormat { ddMMyyyy = 0, ddMMyyyyhhmmss = 1, hhmmss = 2 };
    static const std::array<std::string, 3> DateFormatString;

    static std::string getNowString(DateFormat format);
    static void saveNowToPref(const std::string& code, DateFormat format);

    /// The new-day rule: when the text stored under `code` is exactly
    /// today's text, onFalse; otherwise (nothing stored, any other day, even
    /// a later one after the clock was set back) onTrue and, when
    /// `overWriteDate`, today is stored.
    static void processIfNewDay(const std::string& code, DateFormat format,
                                const std::function<void()>& onTrue, const std::function<void()>& onFalse,
                                bool overWriteDate);
    /// The rule of the gifts, which a clock set back must not reopen: onTrue
    /// and today stored only when nothing readable is stored under `code` or
    /// its day is before today. A day ahead of today (the clock was set
    /// back) keeps its text, so the day opens once the clock passes it.
    static void processIfLaterDay(const std::string& code, DateFormat format,
                                  const std::function<void()>& onTrue);
    /// Stores today under `code` unless the stored day is ahead of today.
    static void saveNowUnlessAhead(const std::string& code, DateFormat format);

    /// The local moment stored under `code`. A text that does not parse is
    /// logged and gives the current time.
    static engine::DateTime getDateTimeFromPref(const std::string& code, DateFormat format);

    /// Whole seconds since the moment stored under `code` (month-first date
    /// and time), negative for a moment ahead of now, -1 when none is stored.
    static int getSecPassed(const std::string& code);

    /// "mm:ss", or "HH:mm:ss" when there are hours or `isFull`; each part
    /// is at least two digits.
    static std::string splitSecondToString(int value, bool isFull);

    static std::string format(engine::DateTime moment, DateFormat format);
    /// Parses `text` exactly in `format`; nothing when it does not fit.
    static std::optional<engine::DateTime> parse(const std::string& text, DateFormat format);
};

}  // namespace game
