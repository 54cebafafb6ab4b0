#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Engine;

/// Work handed to the game loop from other threads (an outside service's
/// callbacks, a finished background job). post() may be called from any
/// thread; the tasks run on the main thread, in the order they were posted,
/// when the loop drains the queue once per frame. A task must not assume
/// the object that posted it still exists; it checks (see NexadAdsService).
class MainThreadQueue {
  public:
    /// Any thread.
    void post(std::function<void()> task);
    /// Main thread. Runs the tasks posted before the call; tasks they post
    /// wait for the next drain, so one drain always ends. When a task throws,
    /// the ones after it stay queued and the exception propagates. Returns
    /// how many tasks ran.
    int drain();
    /// Any thread.
    size_t pending() const;

    /// The engine's queue, provided (and drained at the end of every step)
    /// on first use. Main thread.
    static MainThreadQueue& installOn(Engine& engine);

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::atomic<bool> waiting_{false};  // tasks_ may hold something
};

}  // namespace engine
