#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Rig.h"
#include "engine/core/Signal.h"

namespace engine {

/// Playback of one clip at a time on track 0 of a rig: the clip's time, its
/// loop flag and the delivery of its events.
///
/// update(dt) moves the time on and raises, in time order, every event the
/// step passes: an event at time t fires when a step covers t, the step
/// from the clip start including t = 0 and the step that reaches the end
/// including t = duration. So an event at the start or at the end of a
/// looping clip fires exactly once per loop. A clip played without loop
/// stops at its end, holds its last pose and raises `completed` once, after
/// the end's events.
///
/// Listeners may call play() or stop(); the rest of that step is then
/// dropped (the new clip starts on the next update, from time 0).
class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const Rig> rig = nullptr) : rig_(std::move(rig)) {}

    const std::shared_ptr<const Rig>& rig() const { return rig_; }
    /// Switches rigs and stops playback.
    void setRig(std::shared_ptr<const Rig> rig);

    /// Plays the clip `name` from its start with the clip's own loop flag, or
    /// with `loop`. Playing the clip already running restarts it. An unknown
    /// name logs an error, leaves the current clip running and returns false.
    bool play(const std::string& name);
    bool play(const std::string& name, bool loop);
    void stop();

    /// Advances by `dt` seconds of clip time (the caller applies time scales;
    /// dt <= 0 changes nothing).
    void update(float dt);

    const RigClip* clip() const { return clip_; }
    float time() const { return time_; }
    bool looping() const { return loop_; }
    /// A non-looping clip has reached its end.
    bool complete() const { return complete_; }

    /// Raised with the event's name ("done", "box_enable" ...).
    Signal<const std::string&> events;
    /// Raised with the clip's name when a non-looping clip reaches its end.
    Signal<const std::string&> completed;

  private:
    /// Raises the events in [from, to), or [from, to] when `throughEnd`.
    /// Returns false when a listener changed the playback. Takes hold of
    /// the rig in `keepRig` before the first listener runs.
    bool fire(float from, float to, bool throughEnd, std::shared_ptr<const Rig>& keepRig);

    std::shared_ptr<const Rig> rig_;
    const RigClip* clip_ = nullptr;
    float time_ = 0;
    bool loop_ = false;
    bool complete_ = false;
    uint64_t generation_ = 0;  // bumped by every play/stop, to notice changes made by listeners
};

}  // namespace engine
