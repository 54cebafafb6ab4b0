#include "engine/core/MainThreadQueue.h"

#include <iterator>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

int MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;  // empty: no allocation on a quiet frame
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    for (size_t i = 0; i < batch.size(); ++i) {
        auto task = std::move(batch[i]);
        try {
            task();
        } catch (...) {
            // What was not run goes back ahead of anything posted meanwhile.
            std::lock_guard lock(mutex_);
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
    engine.onEndOfFrame([weak = std::weak_ptr<MainThreadQueue>(queue)] {
        if (auto q = weak.lock()) q->drain();
    });
    return *queue;
}

}  // namespace engine
