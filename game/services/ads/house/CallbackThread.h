#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace game::Services::Ads {

/// The house-ads network's own thread, on which it calls its user back,
/// as an outside service would. Tasks run one at a time in posting order.
class CallbackThread {
  public:
    CallbackThread();
    /// Runs what is still queued, then joins.
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    /// Any thread.
    void post(std::function<void()> task);
    /// Blocks until every task posted so far has run; never call it from a task. An exception a task
    /// threw on the thread is rethrown here (the first one; later ones are
    /// dropped with it).
    void waitIdle();
    std::thread::id id() const { return thread_.get_id(); }

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;  // last: starts once the rest is built
};

}  // namespace game::Services::Ads
