/*
 * Produces local time from the system clock or from a start moment plus accumulated step seconds;
 * a clock that does not override set() logs an error and stays unchanged.
 */
#include "engine/core/Clock.h"

#include <cmath>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {

void Clock::set(DateTime /*moment*/) {
    Log::error("this clock follows the system time and cannot be set");
}

DateTime RealClock::now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local{};
    localtime_r(&ts.tv_sec, &local);
    // A leap second reads as 60, which fromCivil would reject by throwing.
    DateTime moment =
        DateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec == 60 ? 59 : local.tm_sec, DateTime::Kind::Local);
    moment.ticks += ts.tv_nsec / 100;
    return moment;
}

DateTime FixedClock::now() const {
    DateTime moment = start_.addSeconds(elapsed_);
    moment.kind = DateTime::Kind::Local;
    return moment;
}

}  // namespace engine
