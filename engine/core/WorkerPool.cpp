/*
 * Hands out the indexes of one batch under a single mutex, which a thread lets go while it runs a
 * task. run() publishes the batch, wakes helpers and takes indexes beside them, then waits for
 * tasks still running elsewhere.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(int threads) {
    // The caller counts as one thread: 4 starts 3 workers, 1 or less starts none.
    for (int i = 1; i < std::max(threads, 1); ++i) workers_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void WorkerPool::run(int count, const std::function<void(int)>& task) {
    std::unique_lock lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    ++batch_;
    // The caller takes a task too: only as many workers wake as there are
    // tasks beyond that (a one-band picture wakes none).
    const int helpers = std::min<int>(count - 1, static_cast<int>(workers_.size()));
    for (int i = 0; i < helpers; ++i) wake_.notify_one();
    drain(lock);
    // `task` is the caller's, so run() must not return while a worker is still inside it.
    done_.wait(lock, [this] { return next_ >= count_ && running_ == 0; });
    task_ = nullptr;
}

void WorkerPool::drain(std::unique_lock<std::mutex>& lock) {
    while (next_ < count_) {
        const int index = next_++;
        ++running_;
        lock.unlock();
        (*task_)(index);
        lock.lock();
        --running_;
    }
    if (running_ == 0) done_.notify_all();
}

void WorkerPool::work() {
    std::unique_lock lock(mutex_);
    uint64_t seen = 0;
    for (;;) {
        // A worker that wakes after the last index is taken sleeps on, so it never reads the
        // cleared task_.
        wake_.wait(lock, [&] { return stopping_ || (batch_ != seen && next_ < count_); });
        if (stopping_) return;
        seen = batch_;
        drain(lock);
    }
}

}  // namespace engine
