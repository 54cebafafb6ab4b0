/*
 * Passes a rush's contact with the hero on to the owning enemy, which deals the damage before the
 * knockback.
 */
#include "game/battle/species/ShieldManBox.h"

#include "engine/core/GameObject.h"
#include "game/battle/enemies/Enemies.h"

namespace game {

void ShieldManBox::onCreate() {
    // The search starts at the box's own object and stops at the first Enemies going up.
    for (engine::GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* enemy = o->getComponent<Enemies>()) {
            parrent = enemy;
            return;
        }
}

void ShieldManBox::onTriggerEnter(engine::GameObject& other) {
    if (!parrent || other.tag() != "hero") return;
    parrent->triggerHero(parrent->damage / 3);
    parrent->superSkillHero(transform().worldPosition().x);
}

}  // namespace game
