#pragma once

#include "engine/core/DateTime.h"

namespace engine {

/// The device's local wall clock. Game code reads the time only through the
/// Engine's Clock so tests and the command line can fix it.
class Clock {
  public:
    virtual ~Clock() = default;
    /// The current local time (Kind::Local).
    virtual DateTime now() const = 0;
    /// Called by the Engine every step with the step's unscaled seconds.
    virtual void advance(double /*unscaledSeconds*/) {}
    /// Sets the current time. Clocks that cannot be set log an error.
    virtual void set(DateTime moment);
};

/// The system's local time.
class RealClock : public Clock {
  public:
    DateTime now() const override;
};

/// A clock that starts at a given moment and moves only with the game loop
/// (Engine steps) or set().
class FixedClock : public Clock {
  public:
    explicit FixedClock(DateTime start) : start_(start) {}
    DateTime now() const override;
    void advance(double unscaledSeconds) override { elapsed_ += unscaledSeconds; }
    void set(DateTime moment) override {
        start_ = moment;
        elapsed_ = 0;
    }

  private:
    DateTime start_;
    double elapsed_ = 0;  // seconds since start_, summed as a double so 1/60 steps do not drift
};

}  // namespace engine
