/*
 * Binds a callback to the frame animation at start that deactivates the whole object; without a
 * FrameAnimator nothing is bound.
 */
#include "game/battle/pet/AutoDeactive.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"

namespace game {

void AutoDeactive::onStart() {
    if (auto* animator = gameObject().getComponent<engine::FrameAnimator>())
        animator->registerEvent(eventName, [this] { deactive(); });
}

void AutoDeactive::deactive() {
    gameObject().setActive(false);
}

}  // namespace game
