/*
 * Sleeps a loop to a steady frame interval, keeping the next due time between calls.
 */
#include "app/FramePacer.h"

#include <thread>

namespace app {

void FramePacer::wait(double intervalSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(intervalSeconds));
    const auto now = Clock::now();
    next_ = next_ == Clock::time_point{} ? now + interval : next_ + interval;
    // With a 16 ms interval, a frame due at 100 and now at 130, the next due time would be 116, so
    // it becomes 146.
    if (next_ < now) next_ = now + interval;
    std::this_thread::sleep_until(next_);
}

}  // namespace app
