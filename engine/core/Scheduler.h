#pragma once

#include <functional>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

/// The routines and repeating calls of one scene, kept in start order.
/// Owned by the Scene; components reach it through their object's scene.
///
/// A routine that is running (on the call stack) when it is stopped is only
/// marked and its frame destroyed after it suspends; every other stopped
/// routine is destroyed at once. Dead entries are swept after each frame.
class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `routine` up to its first suspension, then keeps it for run().
    /// `id` is the owner's own id for stopRoutine().
    void start(Component& owner, int id, Routine routine);
    /// Calls `fn` `delay` game seconds from now, then every `repeat` seconds
    /// (repeat <= 0: once). `id` is the owner's own id for cancel().
    void invoke(Component& owner, int id, std::function<void()> fn, double delay, double repeat);
    void cancelInvoke(const Component& owner, int id);
    void cancelInvokes(const Component& owner);
    /// Stops the owner's routine `id`, or all of them when id is 0.
    void stopRoutine(const Component& owner, int id);
    bool running(const Component& owner, int id) const;

    /// One frame: resumes every routine whose wait is over, in start order,
    /// then fires the due calls. Errors thrown are logged and the routine or
    /// call dropped.
    void run();

    /// Hands the routines and calls of owners matching `owns` to `to`,
    /// keeping their order (used when an object moves to another scene).
    void transfer(const std::function<bool(const Component&)>& owns, Scheduler& to);

  private:
    struct RoutineEntry {
        Component* owner;  // nullptr once stopped
        int id;
        Routine routine;
    };
    struct InvokeEntry {
        Component* owner;  // nullptr once cancelled
        int id;
        std::function<void()> fn;
        double due;
        double repeat;
        uint64_t armedFrame;
    };

    bool ready(RoutineWait& wait) const;
    void arm(Routine::promise_type& innermost) const;
    /// Resumes entry `index` at `handle`; false when the routine ended or failed.
    bool resume(size_t index, std::coroutine_handle<> handle);
    bool isRunning(size_t index) const;
    void sweep();

    const Time& time_;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<size_t> running_;  // indices of routines on the call stack, innermost last
};

}  // namespace engine
