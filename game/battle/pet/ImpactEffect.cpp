/*
 * Checks the object's whole tree on each update and destroys the object once no active part has an
 * unfinished clip.
 */
#include "game/battle/pet/ImpactEffect.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace game {

void ImpactEffect::onStart() {
    ps = gameObject().getComponent<engine::SkeletonAnimation>();
}

void ImpactEffect::onUpdate(float) {
    if (!alive(gameObject())) gameObject().destroy();
}

bool ImpactEffect::alive(const engine::GameObject& object) const {
    // A hidden object ends the search of its branch, so an unfinished clip below it does not delay
    // the removal.
    if (!object.activeSelf()) return false;
    if (auto* s = object.getComponent<engine::SkeletonAnimation>())
        if (s->state().clip() && !s->state().complete()) return true;
    for (const engine::GameObject* child : object.children())
        if (alive(*child)) return true;
    return false;
}

}  // namespace game
