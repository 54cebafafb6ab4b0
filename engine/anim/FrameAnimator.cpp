/*
 * Runs named states on a clock fed by onUpdate, calling the operations registered for each event
 * once its time is reached, then posing the object. The playing state is a pointer into the state
 * map plus an index of the next event due. Operations may play, stop or replace states while an
 * update is under way, so a counter of plays and stops tells the update when to abandon its work.
 */
#include "engine/anim/FrameAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// current_ stays null in the copy, since the source's pointer leads into the source's own map.
FrameAnimator::FrameAnimator(const FrameAnimator& other)
    : Cloneable<FrameAnimator>(other), defaultState(other.defaultState), states_(other.states_) {}

void FrameAnimator::addState(const std::string& name, State state) {
    // An event at 0.5 in a 0.3 s state moves to 0.3, so it still fires; a negative duration counts
    // as 0.
    for (auto& e : state.events) e.time = std::clamp(e.time, 0.0f, std::max(state.duration, 0.0f));
    // fireDue() needs ascending times; the stable sort keeps events at equal times in the order
    // given.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const Event& l, const Event& r) { return l.time < r.time; });
    // Adding to an unordered_map never moves existing entries, so current_ stays valid. A replaced
    // state keeps its enabled flag.
    auto& entry = states_[name];
    if (&entry == current_) stop();
    entry.state = std::move(state);
}

void FrameAnimator::setStateEnabled(const std::string& name, bool enabled) {
    auto it = states_.find(name);
    if (it == states_.end()) return;
    it->second.enabled = enabled;
    if (!enabled && &it->second == current_) stop();
}

void FrameAnimator::onEnable() {
    if (!defaultState.empty()) play(defaultState);
}

void FrameAnimator::play(const std::string& name) {
    auto it = states_.find(name);
    if (it == states_.end()) {
        Log::error("FrameAnimator on '" + gameObject().path() + "': no state '" + name + "'");
        return;
    }
    if (!it->second.enabled) return;
    current_ = &it->second;
    currentName_ = name;
    time_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    ++plays_;
}

void FrameAnimator::stop() {
    playing_ = false;
    ++plays_;
}

void FrameAnimator::registerEvent(const std::string& name, std::function<void()> operation) {
    operations_[name].push_back(std::move(operation));
}

void FrameAnimator::onUpdate(float dt) {
    if (!playing_) return;
    time_ += dt;
    for (;;) {
        const State& state = current_->state;
        // Capped at the end, so this round's events fire before the next begins: at 0.35 in a
        // looping 0.3 s state, events up to 0.3 fire, then those up to 0.05 of the new round.
        if (!fireDue(std::min(time_, state.duration))) return;
        if (time_ < state.duration) break;
        // A looping state without length also ends here, as subtracting a zero duration would
        // never finish the loop.
        if (!state.loop || state.duration <= 0) {
            time_ = std::max(state.duration, 0.0f);
            playing_ = false;
            break;
        }
        time_ -= state.duration;  // the rest of the frame runs into the next round
        nextEvent_ = 0;
    }
    if (current_->state.pose) current_->state.pose(time_);
}

bool FrameAnimator::fireDue(float upTo) {
    const unsigned play = plays_;
    const auto& events = current_->state.events;
    while (nextEvent_ < events.size() && events[nextEvent_].time <= upTo) {
        const std::string name = events[nextEvent_++].name;  // operations may replace the state
        fire(name);
        // Checked before events is read again, as it may belong to a replaced state. The index has
        // already moved on, so an animator resumed later does not repeat this event.
        if (plays_ != play || !isActiveAndEnabled() || gameObject().destroyed()) return false;
    }
    return true;
}

void FrameAnimator::fire(const std::string& name) {
    auto it = operations_.find(name);
    if (it == operations_.end() || it->second.empty()) {
        Log::error("FrameAnimator on '" + gameObject().path() + "': nothing handles event '" + name + "'");
        return;
    }
    const auto operations = it->second;  // an operation may register more
    for (const auto& operation : operations) operation();
}

}  // namespace engine
