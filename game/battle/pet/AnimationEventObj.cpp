/*
 * Finds the FrameAnimator once at start and binds a callback that disables it; with no animator,
 * both methods do nothing.
 */
#include "game/battle/pet/AnimationEventObj.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"

namespace game {

void AnimationEventObj::onStart() {
    _animator = gameObject().getComponent<engine::FrameAnimator>();
    if (_animator) _animator->registerEvent(eventName, [this] { disableAnimator(); });
}

void AnimationEventObj::disableAnimator() {
    if (_animator) _animator->setEnabled(false);
}

}  // namespace game
