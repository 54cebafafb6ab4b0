/*
 * Lets animation events switch off their own object or animator.
 */
#include "game/battle/enemies/AnimationsControl.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"

namespace game {

void AnimationsControl::onStart() {
    // With the flag on, the lookup replaces any animator set beforehand; with it off, the preset
    // one is used, and without one no event is registered.
    if (getComponentAnimator) animator = gameObject().getComponent<engine::FrameAnimator>();
    if (!animator) return;
    animator->registerEvent("disableObj", [this] { disableObj(); });
    animator->registerEvent("disableAnimator", [this] { disableAnimator(); });
}

void AnimationsControl::disableObj() {
    gameObject().setActive(false);
}

void AnimationsControl::disableAnimator() {
    if (animator) animator->setEnabled(false);
}

}  // namespace game
