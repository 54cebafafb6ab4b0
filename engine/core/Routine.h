#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

/// What a suspended routine waits for. The scheduler arms a wait (turns the
/// relative amount into a deadline) right after the routine suspends, and
/// checks it once per frame after that.
struct RoutineWait {
    enum class Kind { None, GameSeconds, UnscaledSeconds, NextFrame, Condition };
    Kind kind = Kind::None;
    double seconds = 0;       // relative amount, until armed
    double deadline = 0;      // absolute time once armed
    uint64_t armedFrame = 0;  // frame in which the wait began
    bool armed = false;
    std::function<bool()> condition;  // Kind::Condition only
};

/// A timed routine: a coroutine started by Component::startRoutine and
/// resumed by its scene. Move-only; owns its coroutine frame. A routine may
/// `co_await` another Routine: the inner one runs at once and the caller
/// resumes, in the same frame, when it finishes.
///
///   Routine Boss::warning() {
///       co_await waitSeconds(3);   // game seconds
///       co_await flash();          // another Routine of this component
///   }
class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> inner;  // routine this one awaits
        std::coroutine_handle<> continuation;       // who awaits this one
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return handle_ != nullptr; }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine from another routine.
    bool await_ready() const { return done(); }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume();

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Waits seconds of game time (stretched by the time scale, frozen at 0).
/// Zero or less resumes on the next frame.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits seconds of unscaled time, which runs on at time scale 0.
struct WaitUnscaledSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes on the first frame the condition holds; does not suspend at all
/// when it already holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
