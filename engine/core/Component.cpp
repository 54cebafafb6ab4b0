/*
 * Keeps a component's enabled, live and updating flags in step with its object, and passes its
 * timed work to the scene's scheduler. Changes of object or component state come together in
 * refreshEnabled, which compares what the component should be with what it was last told and calls
 * onEnable or onDisable on a difference. The object's counts of updating and unstarted components
 * follow live_ and updates_, so these flags must change through setLive and setUpdating.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// The token may outlive the component, so its shared slot is nulled for holders to see that the
// component is gone.
Component::~Component() {
    if (self_) *self_ = nullptr;
}

// Reached when a type has no override; an override that calls this base version also switches its
// own updates off.
void Component::onUpdate(float) {
    setUpdating(false);
}

void Component::setUpdating(bool updating) {
    if (updates_ == updating) return;
    updates_ = updating;
    // While not live, the component is not in the counts; setLive adds it later according to
    // updates_.
    if (live_) owner_->addToCounts(updating ? 1 : -1, 0);
}

bool Component::destroyed() const {
    return finished_ || (owner_ && owner_->destroyed());
}

std::shared_ptr<Component* const> Component::lifeToken() {
    if (!self_) self_ = std::make_shared<Component*>(this);
    return self_;
}

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}
Engine& Component::engine() const {
    return scene().engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_) return;
    Scene::Busy busy(scene());
    refreshEnabled();
}

void Component::refreshEnabled() {
    if (!owner_->activeInHierarchy()) {
        // Deactivating the object (not disabling the component) ends its timed work.
        stopAllRoutines();
        cancelAllInvokes();
    }
    if (!created_ || finished_ || owner_->destroyed()) return;
    const bool want = isActiveAndEnabled();
    if (want == live_) return;
    // Set before the callback, so a setEnabled(false) inside onEnable finds the component live and
    // delivers its onDisable.
    setLive(want);
    if (want)
        onEnable();
    else
        onDisable();
}

void Component::setLive(bool live) {
    // Counts change by difference: an unstarted, updating component going live gives +1 and +1;
    // going off once started gives -1 and 0.
    const int updatedBefore = live_ && updates_, startBefore = awaitsStart();
    live_ = live;
    const int updated = (live_ && updates_) - updatedBefore, start = awaitsStart() - startBefore;
    scene().awaitingStart_ += start;
    if (updated != 0 || start != 0) owner_->addToCounts(updated, start);
}

int Component::startRoutine(Routine routine) {
    if (!owner_ || owner_->destroyed()) return 0;
    if (!owner_->activeInHierarchy() || scene().dormant()) {
        Log::error("cannot start a routine on inactive object '" + owner_->path() + "'");
        return 0;
    }
    const int id = nextRoutineId_++;
    Scene::Busy busy(scene());
    scene().scheduler().start(*this, id, std::move(routine));
    return id;
}

void Component::stopRoutine(int id) {
    if (owner_) scene().scheduler().stopRoutine(*this, id);
}

bool Component::isRoutineRunning(int id) const {
    return owner_ && scene().scheduler().running(*this, id);
}

// A component that never started a routine (or an invoke) has none to stop:
// most never do, and a scene of thousands going away would otherwise look
// through the scheduler once for each.
void Component::stopAllRoutines() {
    if (owner_ && nextRoutineId_ > 1) scene().scheduler().stopRoutine(*this, 0);
}

// Unlike startRoutine, a refused call still returns a fresh nonzero id, so the id does not prove
// that anything was scheduled.
int Component::invoke(std::function<void()> fn, float delay, float repeat) {
    const int id = nextInvokeId_++;
    if (!owner_ || owner_->destroyed()) return id;
    if (!owner_->activeInHierarchy() || scene().dormant()) {
        Log::error("cannot invoke on inactive object '" + owner_->path() + "'");
        return id;
    }
    scene().scheduler().invoke(*this, id, std::move(fn), delay, repeat);
    return id;
}

void Component::cancelInvoke(int id) {
    if (owner_) scene().scheduler().cancelInvoke(*this, id);
}

void Component::cancelAllInvokes() {
    if (owner_ && nextInvokeId_ > 1) scene().scheduler().cancelInvokes(*this);
}

}  // namespace engine
