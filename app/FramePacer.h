#pragma once

#include <chrono>

namespace app {

/// Keeps a loop to the window's frame interval: each wait sleeps until the
/// next frame is due. A late frame starts the next interval from now rather
/// than rushing to catch up.
class FramePacer {
  public:
    void wait(double intervalSeconds);

  private:
    std::chrono::steady_clock::time_point next_{};
};

}  // namespace app
