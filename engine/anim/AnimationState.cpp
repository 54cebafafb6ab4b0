/*
 * Moves a clip's time on by cutting each step at the clip's end, so one long step can run through
 * several loops. update() hands each piece to fire(), which raises the events inside it. Every
 * play() and stop() bumps a generation count, by which fire() notices that a listener changed the
 * playback and has update() drop the rest.
 */
#include "engine/anim/AnimationState.h"

#include "engine/core/Log.h"

namespace engine {

void AnimationState::setRig(std::shared_ptr<const Rig> rig) {
    // `clip_` points into the old rig, so it is cleared before that rig is let go.
    stop();
    rig_ = std::move(rig);
}

bool AnimationState::play(const std::string& name) {
    const RigClip* clip = rig_ ? rig_->findClip(name) : nullptr;
    return play(name, clip && clip->loop);
}

bool AnimationState::play(const std::string& name, bool loop) {
    const RigClip* clip = rig_ ? rig_->findClip(name) : nullptr;
    if (!clip) {
        Log::error((rig_ ? rig_->path : std::string("no rig")) + ": no clip '" + name + "'");
        return false;
    }
    ++generation_;
    clip_ = clip;
    time_ = 0;
    loop_ = loop;
    complete_ = false;
    return true;
}

void AnimationState::stop() {
    ++generation_;
    clip_ = nullptr;
    time_ = 0;
    complete_ = false;
}

void AnimationState::update(float dt) {
    if (!clip_ || complete_ || !(dt > 0)) return;
    // A listener may switch rigs while this step still reads the clip: the
    // rig is held from the first callback on (most steps raise none).
    std::shared_ptr<const Rig> keepRig;
    const RigClip& clip = *clip_;
    float remaining = dt;
    while (remaining > 0) {
        const float end = time_ + remaining;
        if (end < clip.duration) {
            const float from = time_;
            // Set before the events fire, so a listener's play() is not overwritten afterwards.
            time_ = end;
            fire(from, end, false, keepRig);
            return;
        }
        // With duration 1, time 0.9 and dt 0.25, end is 1.15: this pass fires up to 1, and the
        // next covers 0 to 0.15.
        remaining = end - clip.duration;
        const float from = time_;
        time_ = clip.duration;
        if (!fire(from, clip.duration, true, keepRig)) return;
        if (!loop_) {
            complete_ = true;
            if (!keepRig) keepRig = rig_;
            completed(clip.name);
            return;
        }
        time_ = 0;
    }
}

bool AnimationState::fire(float from, float to, bool throughEnd, std::shared_ptr<const Rig>& keepRig) {
    const uint64_t generation = generation_;
    for (const RigEvent& e : clip_->events) {
        if (e.time < from) continue;
        // Events are sorted, so the rest are later still; one exactly at `to` waits for the next
        // step, which starts there.
        if (e.time > to || (e.time == to && !throughEnd)) break;
        if (!keepRig) keepRig = rig_;
        events(e.name);
        if (generation != generation_) return false;
    }
    return true;
}

}  // namespace engine
