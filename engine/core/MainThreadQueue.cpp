/*
 * Gathers tasks under a mutex and runs them in batches on the thread that calls drain(), which
 * installOn() hooks to the end of each step.
 */
#include "engine/core/MainThreadQueue.h"

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

int MainThreadQueue::drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch at once lets tasks run unlocked, so they can call post()
        // themselves.
        batch.swap(tasks_);
    }
    int ran = 0;
    while (!batch.empty()) {
        auto task = std::move(batch.front());
        batch.pop_front();
        try {
            task();
        } catch (...) {
            // What was not run goes back ahead of anything posted meanwhile.
            std::lock_guard lock(mutex_);
            // The task that threw is already removed and is not retried: if B of A, B, C throws,
            // only C returns.
            tasks_.insert(tasks_.begin(), std::make_move_iterator(batch.begin()),
                          std::make_move_iterator(batch.end()));
            throw;
        }
        ++ran;
    }
    return ran;
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

MainThreadQueue& MainThreadQueue::installOn(Engine& engine) {
    if (auto* queue = engine.service<MainThreadQueue>()) return *queue;
    auto queue = std::make_shared<MainThreadQueue>();
    engine.provide<MainThreadQueue>(queue);
    // The weak pointer leaves ownership with the engine's services.
    engine.onEndOfFrame([weak = std::weak_ptr<MainThreadQueue>(queue)] {
        if (auto q = weak.lock()) q->drain();
    });
    return *queue;
}

}  // namespace engine
