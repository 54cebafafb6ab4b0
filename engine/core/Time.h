#pragma once

#include <cstdint>

namespace engine {

/// The engine's frame time. Logic runs in fixed steps of 1/60 s of unscaled
/// time; game time is unscaled time multiplied by the time scale (0 stops it).
/// Read-only for game code; the Engine advances it once per step.
class Time {
  public:
    static constexpr double fixedStep = 1.0 / 60;
    /// Most steps Engine::advance runs for one call; the rest of a long
    /// stall is dropped so a slow frame cannot snowball.
    static constexpr int maxCatchUpSteps = 5;

    /// Scaled seconds of the current frame.
    float deltaTime() const { return deltaTime_; }
    /// Unscaled seconds of the current frame.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Game seconds since start (scaled).
    double time() const { return time_; }
    /// Seconds since start, ignoring the time scale.
    double unscaledTime() const { return unscaledTime_; }

    float timeScale() const { return timeScale_; }
    /// Negative scales are treated as 0.
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    /// Steps run so far; the first step is frame 1.
    uint64_t frameCount() const { return frameCount_; }

    /// Starts a new frame of `unscaledSeconds`. Called by the Engine.
    void advance(double unscaledSeconds);

  private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    float timeScale_ = 1;
    uint64_t frameCount_ = 0;
};

}  // namespace engine
