#pragma once

#include "engine/core/Clock.h"

namespace app {

/// The real local clock, which the console's `clock TIME` can move: setting
/// it keeps the offset from real time from then on.
class SettableClock : public engine::Clock {
  public:
    engine::DateTime now() const override { return real_.now().addSeconds(offsetSeconds_); }
    void set(engine::DateTime moment) override { offsetSeconds_ = moment - real_.now(); }

  private:
    engine::RealClock real_;
    double offsetSeconds_ = 0;
};

}  // namespace app
