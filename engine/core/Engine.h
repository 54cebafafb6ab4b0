#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

/// One running game: time, scenes, randomness, the wall clock and the
/// engine-wide services (audio, input, the preference store ...). Everything
/// process-wide lives here, so a restart is a new Engine.
class Engine {
  public:
    /// `clock` nullptr: the system's RealClock. `seed` seeds random().
    explicit Engine(std::unique_ptr<Clock> clock, uint64_t seed);
    /// Unloads every scene (with callbacks) before the services go.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    Random& random() { return random_; }
    Clock& clock() { return *clock_; }

    /// Engine-wide services by type, registered by the application.
    template <class T>
    void provide(std::shared_ptr<T> service);
    template <class T>
    T* service() const;  // nullptr when not provided

    /// Runs one fixed step (1/60 s of unscaled time): advances the clock and
    /// time, updates the persistent then the active scene (see Scene::update),
    /// moves a background scene load on, then runs the end-of-frame hooks.
    void step();
    /// Feeds real elapsed seconds; runs as many fixed steps as fit, at most
    /// Time::maxCatchUpSteps, dropping the rest.
    int advance(double realSeconds);
    /// Called after every step (the store's end-of-frame flush, for example).
    void onEndOfFrame(std::function<void()> hook);

  private:
    Time time_;
    Random random_;
    std::unique_ptr<Clock> clock_;
    /// A small number for each service type, given on its first use: a
    /// lookup (many a frame) is an index instead of hashing the type's name.
    static size_t nextServiceSlot();
    template <class T>
    static size_t serviceSlot() {
        static const size_t slot = nextServiceSlot();
        return slot;
    }
    std::vector<std::shared_ptr<void>> services_;  // by serviceSlot
    std::vector<std::function<void()>> endOfFrame_;
    double pending_ = 0;   // real seconds not yet run as steps
    SceneManager scenes_;  // last: scenes go before the services they use
};

template <class T>
void Engine::provide(std::shared_ptr<T> service) {
    const size_t slot = serviceSlot<std::remove_cv_t<T>>();  // as typeid, const T is T
    if (slot >= services_.size()) services_.resize(slot + 1);
    services_[slot] = std::move(service);
}

template <class T>
T* Engine::service() const {
    const size_t slot = serviceSlot<std::remove_cv_t<T>>();  // as typeid, const T is T
    return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
}

}  // namespace engine
