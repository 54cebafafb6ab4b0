#pragma once

#include <array>
#include <cstddef>

namespace app {

/// Where a frame's time went, in milliseconds.
struct FrameCost {
    double update = 0;   // the game's steps
    double collect = 0;  // gathering what the scenes draw
    double draw = 0;     // the window drawing the picture
    double present = 0;  // the window handing the picture to the display
};

/// The intervals between the last frames and what each frame cost, kept in
/// a fixed ring: recording a frame allocates nothing.
class FrameStats {
  public:
    static constexpr std::size_t capacity = 600;
    static constexpr double slowMs = 25;  // an interval a player sees as a stutter

    struct Summary {
        std::size_t frames = 0;               // how many intervals were summed up (at most capacity)
        double median = 0, p99 = 0, max = 0;  // of the intervals, ms; a rank is ceil(p * frames)
        FrameCost longest;                    // the cost of the frame with the longest interval
        std::size_t slow = 0;                 // intervals over slowMs
    };

    /// One frame: the milliseconds from the previous frame shown to this
    /// one shown, and this frame's cost (the part of the interval it spent).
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
