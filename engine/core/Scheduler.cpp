/*
 * Runs coroutines and delayed calls for components, once per frame. Starting a routine runs it to
 * its first wait, which is then armed, and each run resumes those whose wait is over before making
 * the calls that are due. Stopping or finishing clears an entry's owner, and the entry itself
 * stays until the sweep at the end of run, so indices hold while callbacks add or cancel work.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Waits count as over within this margin, so summed 1/60 steps reach round deadlines.
constexpr double timeEpsilon = 1e-7;

// Only the last routine in a chain of awaits holds the current wait. If warning awaits flash, the
// wait to check is the one in flash.
Routine::promise_type& innermostOf(Routine::Handle h) {
    while (h.promise().inner) h = h.promise().inner;
    return h.promise();
}

void logFailure(const Component* owner, const char* what, std::exception_ptr error) {
    std::string line = std::string(what) + " failed";
    if (owner) line += " on '" + owner->gameObject().path() + "'";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        line += std::string(": ") + e.what();
    } catch (...) {
        line += ": unknown error";
    }
    Log::error(line);
}

}  // namespace

void Scheduler::start(Component& owner, int id, Routine routine) {
    if (!routine.valid()) return;
    routines_.push_back({&owner, id, std::move(routine)});
    const size_t index = routines_.size() - 1;
    // Passed by index because the routine may start others, and the list may then move its
    // entries.
    resume(index, routines_[index].routine.handle());
}

// Resumes the given handle, which may be a nested routine, then judges the entry by its outermost
// one. Returns false when the entry has ended.
bool Scheduler::resume(size_t index, std::coroutine_handle<> handle) {
    running_.push_back(index);
    handle.resume();
    running_.pop_back();
    // Fetched only after the resume, which may have reallocated the list.
    auto& entry = routines_[index];
    const auto top = entry.routine.handle();
    if (top.done()) {
        if (top.promise().error) logFailure(entry.owner, "routine", top.promise().error);
        entry.owner = nullptr;
    }
    if (!entry.owner) {
        entry.routine = Routine();  // stopped while running, or finished: free the frame now
        return false;
    }
    // The chain may have changed during the resume, so the innermost routine is searched again.
    arm(innermostOf(top));
    return true;
}

void Scheduler::arm(Routine::promise_type& innermost) const {
    auto& wait = innermost.wait;
    if (wait.armed) return;
    wait.armed = true;
    wait.armedFrame = time_.frameCount();
    // A wait of 3 seconds begun at time 10 gets the deadline 13.
    if (wait.kind == RoutineWait::Kind::GameSeconds) wait.deadline = time_.time() + wait.seconds;
    if (wait.kind == RoutineWait::Kind::UnscaledSeconds) wait.deadline = time_.unscaledTime() + wait.seconds;
}

bool Scheduler::ready(RoutineWait& wait) const {
    // This also makes a wait of zero seconds begun in frame 5 resume in frame 6, and delays the
    // first check of a condition.
    if (time_.frameCount() <= wait.armedFrame) return false;  // never in the frame the wait began
    switch (wait.kind) {
        case RoutineWait::Kind::GameSeconds:
            return time_.time() + timeEpsilon >= wait.deadline;
        case RoutineWait::Kind::UnscaledSeconds:
            return time_.unscaledTime() + timeEpsilon >= wait.deadline;
        case RoutineWait::Kind::Condition:
            return wait.condition();
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::None:
            return true;
    }
    return true;
}

void Scheduler::invoke(Component& owner, int id, std::function<void()> fn, double delay, double repeat) {
    // A zero or negative delay is due at once but still waits for the next frame, because the
    // current frame is stored with the call.
    invokes_.push_back({&owner, id, std::move(fn), time_.time() + delay, repeat, time_.frameCount()});
}

void Scheduler::cancelInvoke(const Component& owner, int id) {
    for (auto& call : invokes_)
        if (call.owner == &owner && call.id == id) call.owner = nullptr;
}

void Scheduler::cancelInvokes(const Component& owner) {
    for (auto& call : invokes_)
        if (call.owner == &owner) call.owner = nullptr;
}

// Several entries can be running at once, as one routine may start another from its body.
bool Scheduler::isRunning(size_t index) const {
    return std::find(running_.begin(), running_.end(), index) != running_.end();
}

bool Scheduler::running(const Component& owner, int id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const RoutineEntry& e) { return e.owner == &owner && e.id == id; });
}

// An id of 0 stops all of the owner's routines.
void Scheduler::stopRoutine(const Component& owner, int id) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& entry = routines_[i];
        if (entry.owner != &owner || (id != 0 && entry.id != id)) continue;
        entry.owner = nullptr;
        // A running routine cannot have its frame destroyed beneath it. It goes on to its next
        // suspension, and resume then frees it.
        if (!isRunning(i)) entry.routine = Routine();
    }
}

void Scheduler::run() {
    // Entries started during this pass wait at least until the next frame, so
    // only those present at its start are looked at.
    const size_t routineCount = routines_.size();
    for (size_t i = 0; i < routineCount; ++i) {
        if (!routines_[i].owner) continue;
        auto& innermost = innermostOf(routines_[i].routine.handle());
        bool due;
        try {
            due = ready(innermost.wait);
        } catch (...) {
            // A condition that throws ends its routine, so it is not tested again every frame.
            logFailure(routines_[i].owner, "routine wait", std::current_exception());
            routines_[i].owner = nullptr;
            routines_[i].routine = Routine();
            continue;
        }
        if (!due) continue;
        // Cleared before resuming, because arm leaves an armed wait alone and the next one would
        // keep the old deadline.
        innermost.wait = RoutineWait{};
        resume(i, Routine::Handle::from_promise(innermost));
    }
    const size_t callCount = invokes_.size();
    for (size_t i = 0; i < callCount; ++i) {
        auto& call = invokes_[i];
        if (!call.owner || time_.frameCount() <= call.armedFrame || time_.time() + timeEpsilon < call.due)
            continue;
        call.armedFrame = time_.frameCount();
        // Counted from the previous due time, so late frames do not add up: due at 1.0 with repeat
        // 0.5 and run at 1.02, the next is 1.5. After a long frame, missed calls catch up one per
        // frame.
        call.due += call.repeat;
        const auto fn = call.fn;  // the list may grow while it runs
        const Component* owner = call.owner;
        // A single call is retired before it runs, and the local owner remains for the error
        // message.
        if (call.repeat <= 0) call.owner = nullptr;
        try {
            fn();
        } catch (...) {
            logFailure(owner, "invoke", std::current_exception());
            // A repeating call that throws is dropped. It is reached by index because the call may
            // have grown the list.
            invokes_[i].owner = nullptr;
        }
    }
    sweep();
}

// Erasing shifts indices, so this must wait until no loop or running routine depends on them.
void Scheduler::sweep() {
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.owner; });
    std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.owner; });
}

void Scheduler::transfer(const std::function<bool(const Component&)>& owns, Scheduler& to) {
    for (auto& entry : routines_)
        if (entry.owner && owns(*entry.owner)) {
            // The wait lives in the coroutine frame and moves unchanged. Its deadline stays right
            // because scenes of one engine share the same clock.
            to.routines_.push_back({entry.owner, entry.id, std::move(entry.routine)});
            entry.owner = nullptr;
        }
    for (auto& call : invokes_)
        if (call.owner && owns(*call.owner)) {
            to.invokes_.push_back(std::move(call));
            call.owner = nullptr;
        }
}

}  // namespace engine
