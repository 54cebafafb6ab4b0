/*
 * Shows a number of seconds as clock text and moves it by one each second. The first onEnable
 * fixes the starting count, and every onEnable schedules tick, which changes the count and redraws
 * it through writeText; onDisable cancels that schedule.
 */
#include "game/data/SimpleTimer.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/DatePassHelper.h"
#include "game/data/Prefs.h"

namespace game {
namespace {

// Whole seconds from now until the moment stored under `key`; 0 when the
// text is not a stored moment (logged).
int secondsUntilStored(const std::string& key, engine::DateTime now) {
    const std::string text = Prefs::store().getString(key);
    long long binary = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    try {
        // An empty or partly numeric text is thrown into the handler below, so it ends the same
        // way as a number that fromBinary rejects with invalid_argument.
        if (ec != std::errc() || end != text.data() + text.size()) throw std::invalid_argument(text);
        const double seconds = engine::DateTime::fromBinary(binary) - now;
        // Clamped before the cast, because converting a double outside int's range is undefined.
        // The fraction is dropped: 90.7 becomes 90.
        return static_cast<int>(std::clamp(seconds, -2147483648.0, 2147483647.0));
    } catch (const std::invalid_argument&) {
        engine::Log::error("timer end under " + key + " is not a stored moment: " + text);
        return 0;
    }
}

}  // namespace

std::string SimpleTimer::SplitSecondToString(int value, bool isFull) {
    return DatePassHelper::splitSecondToString(value, isFull);
}

void SimpleTimer::SetStartTimeSeconds(int startTimeSeconds) {
    _startTimeSeconds = startTimeSeconds;
    _timeSeconds = startTimeSeconds;
    writeText();
}

void SimpleTimer::onEnable() {
    if (!started_) {
        started_ = true;
        // Read on the first enable only, and it replaces a start set earlier through
        // SetStartTimeSeconds. A later call to that method restarts the count.
        if (_isInitPref) _startTimeSeconds = secondsUntilStored(_prefKey, engine().clock().now());
        _timeSeconds = _startTimeSeconds;
        writeText();
    }
    // Hiding the timer's object drops its tick; showing it again goes on
    // counting from the value shown.
    tickId_ = invoke([this] { tick(); }, 1, 1);
}

void SimpleTimer::onDisable() {
    cancelInvoke(tickId_);
}

void SimpleTimer::tick() {
    if (_isReduction) {
        --_timeSeconds;
        // Zero stays visible for a full second: a start of 2 shows 2, 1, 0 and the object is
        // hidden on the third tick.
        if (_timeSeconds < 0) {
            cancelInvoke(tickId_);
            gameObject().setActive(false);
        }
    } else {
        ++_timeSeconds;
    }
    writeText();
}

void SimpleTimer::writeText() {
    if (!_timeText) return;
    std::string text = _formatString;
    const auto at = text.find("{0}");
    // Only the first "{0}" is replaced, with hours included: 90 shows as "00:01:30". A format
    // without it is shown as it stands.
    if (at != std::string::npos) text.replace(at, 3, SplitSecondToString(_timeSeconds, true));
    _timeText->text = text;
}

}  // namespace game
