#pragma once

#include <array>
#include <cstddef>

namespace app {

/// Where a frame's time went, in milliseconds.
struct FrameCost {
    double update = 0;   // the game's steps
    double collect = 0;  // gathering what the scenes draw
    double draw = 0;     // the window drawing and showing it (one call of the window)
};

/// The intervals between the last frames and what each frame cost, kept in
/// a fixed ring: recording a frame allocates nothing.
class FrameStats {
  public:
    static constexpr std::size_t capacity = 600;

    struct Summary {
        std::size_t frames = 0;               // how many intervals were summed up (at most capacity)
        double median = 0, p99 = 0, max = 0;  // of the intervals, ms; a rank is ceil(p * frames)
        FrameCost longest;                    // the cost of the frame with the longest interval
    };

    /// One frame: the milliseconds since the previous frame began, and its cost.
    void record(double intervalMs, const FrameCost& cost);
    Summary summary() const;

  private:
    struct Frame {
        double interval = 0;
        FrameCost cost;
    };
    std::array<Frame, capacity> frames_{};
    std::size_t next_ = 0, count_ = 0;
};

}  // namespace app
