/*
 * Runs posted tasks one by one on a dedicated thread and lets another thread wait until they are
 * done. `mutex_` guards the queue, the flags and the stored exception; `wake_` tells the worker of
 * a new task or of the stop, and `idle_` tells waiters that the queue has drained.
 */
#include "game/services/ads/house/CallbackThread.h"

#include <utility>

namespace game::Services::Ads {

CallbackThread::CallbackThread() : thread_([this] { run(); }) {}

CallbackThread::~CallbackThread() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep, which would hang the join.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void CallbackThread::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void CallbackThread::waitIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the task being run has already left it, and `busy_` stands for
    // that one.
    idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void CallbackThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;  // stopping, nothing left
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        // Unlocked while the task runs, so the task itself or another thread can post meanwhile.
        lock.unlock();
        std::exception_ptr failure;
        try {
            task();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        busy_ = false;
        if (failure && !failure_) failure_ = failure;
        if (tasks_.empty()) idle_.notify_all();
    }
}

}  // namespace game::Services::Ads
