/*
 * Turns real elapsed seconds into fixed steps. Each step moves clock and time first, so scenes
 * update against the new moment, and runs the end-of-frame hooks last.
 */
#include "engine/core/Engine.h"

#include <atomic>
#include <cmath>

namespace engine {

Engine::Engine(std::unique_ptr<Clock> clock, uint64_t seed)
    : random_(seed), clock_(clock ? std::move(clock) : std::make_unique<RealClock>()), scenes_(*this) {}

Engine::~Engine() {
    // Runs before any member is destroyed, so scene callbacks can still reach the services.
    scenes_.unloadAll();
}

size_t Engine::nextServiceSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

void Engine::step() {
    clock_->advance(Time::fixedStep);
    time_.advance(Time::fixedStep);
    scenes_.update(time_.deltaTime());
    scenes_.stepAsyncLoad();
    for (size_t i = 0; i < endOfFrame_.size(); ++i) endOfFrame_[i]();
}

int Engine::advance(double realSeconds) {
    if (realSeconds > 0) pending_ += realSeconds;
    int steps = 0;
    // The margin lets 1/60 s of real time run exactly one step.
    constexpr double margin = 1e-9;
    while (pending_ + margin >= Time::fixedStep && steps < Time::maxCatchUpSteps) {
        // The margin can admit a step slightly early; clamping keeps the remainder from going
        // negative.
        pending_ = std::max(0.0, pending_ - Time::fixedStep);
        step();
        ++steps;
    }
    // Past the step limit, whole steps are dropped and only the fraction of one is kept.
    if (pending_ + margin >= Time::fixedStep) pending_ = std::fmod(pending_, Time::fixedStep);
    return steps;
}

void Engine::onEndOfFrame(std::function<void()> hook) {
    endOfFrame_.push_back(std::move(hook));
}

}  // namespace engine
