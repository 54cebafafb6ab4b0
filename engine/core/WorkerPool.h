#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A fixed set of threads, started once and kept for the pool's life, that
/// share out a batch of tasks: no thread is created per batch. The caller's
/// thread takes its share too. One batch at a time, from one thread.
class WorkerPool {
  public:
    /// `threads` in all, the caller's included (at least 1).
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    /// Runs task(0) .. task(count - 1), each once, spread over the threads;
    /// returns when every one has returned.
    void run(int count, const std::function<void(int)>& task);

  private:
    void work();
    /// Takes and runs tasks of the current batch until none is left.
    void drain(std::unique_lock<std::mutex>& lock);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0, next_ = 0, running_ = 0;
    uint64_t batch_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
