/*
 * Links nested coroutines so that awaiting a Routine starts it and its end resumes the caller. The
 * two promises point at each other through continuation and inner while the inner one runs. Waits
 * merely record in the promise what must happen before the routine goes on.
 */
#include "engine/core/Routine.h"

#include <utility>

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A finished inner routine hands control straight back to its caller.
    if (auto next = h.promise().continuation) return next;
    // An outermost routine has no caller, so control returns to whoever resumed it.
    return std::noop_coroutine();
}

// Emptying the source leaves one owner to destroy the frame.
Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    handle_.promise().continuation = caller;
    caller.promise().inner = handle_;
    // Returning the handle resumes the inner routine directly, without nesting another resume()
    // call.
    return handle_;
}

void Routine::await_resume() {
    // Reached from the caller's frame: forget the inner routine, pass on its error.
    if (auto cont = handle_.promise().continuation)
        Handle::from_address(cont.address()).promise().inner = nullptr;
    if (auto error = handle_.promise().error) std::rethrow_exception(error);
}

namespace {

void setWait(Routine::Handle h, RoutineWait::Kind kind, double seconds) {
    auto& wait = h.promise().wait;
    // Clears what an earlier wait left, such as its condition.
    wait = RoutineWait{};
    wait.kind = kind;
    wait.seconds = seconds;
}

}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const {
    setWait(h, RoutineWait::Kind::GameSeconds, seconds);
}
void WaitUnscaledSeconds::await_suspend(Routine::Handle h) const {
    setWait(h, RoutineWait::Kind::UnscaledSeconds, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const {
    setWait(h, RoutineWait::Kind::NextFrame, 0);
}
void WaitUntil::await_suspend(Routine::Handle h) {
    setWait(h, RoutineWait::Kind::Condition, 0);
    // Must follow setWait(), which would wipe it.
    h.promise().wait.condition = std::move(condition);
}

}  // namespace engine
