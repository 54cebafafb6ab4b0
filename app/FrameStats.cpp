/*
 * Keeps the latest frame intervals and costs in a ring and sums them up on request. The summary
 * works on a copy of the intervals, so asking for it leaves the ring as it was.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// The interval at rank ceil(p * n) of the n sorted ones.
double atRank(std::array<double, FrameStats::capacity>& intervals, std::size_t n, double p) {
    // For 10 intervals p = 0.5 gives rank 5, index 4, and p = 0.99 gives rank 10, index 9. n must
    // be at least 1.
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(n)));
    const auto at = intervals.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(rank, 1) - 1);
    // Reorders only the first n, which keep the same values, so the array can be used again for
    // another rank.
    std::nth_element(intervals.begin(), at, intervals.begin() + static_cast<std::ptrdiff_t>(n));
    return *at;
}

}  // namespace

void FrameStats::record(double intervalMs, const FrameCost& cost) {
    frames_[next_] = {intervalMs, cost};
    next_ = (next_ + 1) % capacity;
    count_ = std::min(count_ + 1, capacity);
}

FrameStats::Summary FrameStats::summary() const {
    Summary s;
    s.frames = count_;
    if (count_ == 0) return s;
    std::array<double, capacity> intervals{};
    const Frame* longest = &frames_[0];
    // Until the ring is full the used slots are 0 to count_ - 1, afterwards all of them.
    for (std::size_t i = 0; i < count_; ++i) {
        intervals[i] = frames_[i].interval;
        s.slow += frames_[i].interval > slowMs;
        if (frames_[i].interval > longest->interval) longest = &frames_[i];
    }
    s.max = longest->interval;
    s.longest = longest->cost;
    s.median = atRank(intervals, count_, 0.5);
    s.p99 = atRank(intervals, count_, 0.99);
    return s;
}

}  // namespace app
