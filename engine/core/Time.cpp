/*
 * Moves the scaled and unscaled clocks on by one frame, using the time scale set at that moment.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::advance(double unscaledSeconds) {
    const double scaled = unscaledSeconds * timeScale_;
    unscaledDeltaTime_ = static_cast<float>(unscaledSeconds);
    deltaTime_ = static_cast<float>(scaled);
    unscaledTime_ += unscaledSeconds;
    time_ += scaled;
    ++frameCount_;
}

}  // namespace engine
