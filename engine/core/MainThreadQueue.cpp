#include "engine/core/MainThreadQueue.h"

#include <iterator>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    waiting_.store(true, std::memory_order_release);
}

int MainThreadQueue::drain() {
    // A quiet frame takes no lock: a task posted after this look waits for
    // the next drain, as one posted after the swap would.
    if (!waiting_.load(std::memory_order_acquire)) return 0;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
        waiting_.store(false, std::memory_order_relaxed);
    }
    for (size_t i = 0; i < batch.size(); ++i) {
        auto task = std::move(batch[i]);
        try {
            task();
        } catch (...) {
            // What was not run goes back ahead of anything posted meanwhile.
            std::lock_guard lock(mutex_);
            waiting_.store(true, std::memory_order_relaxed);
            tasks_.insert(tasks_.begin(), std::make_move_iterator(batch.begin() + static_cast<long>(i) + 1),
                          std::make_move_iterator(batch.end()));
            throw;
        }
    }
    return static_cast<int>(batch.size());
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

MainThreadQueue& MainThreadQueue::installOn(Engine& engine) {
    if (auto* queue = engine.service<MainThreadQueue>()) return *queue;
    auto queue = std::make_shared<MainThreadQueue>();
    engine.provide<MainThreadQueue>(queue);
    // Found again every frame (a cheap lookup): a queue provided later in
    // its place is the one drained.
    engine.onEndOfFrame([&engine] {
        if (auto* q = engine.service<MainThreadQueue>()) q->drain();
    });
    return *queue;
}

}  // namespace engine
