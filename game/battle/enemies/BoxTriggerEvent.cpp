/*
 * Passes an attack box's contact with the hero to the enemy that owns it.
 */
#include "game/battle/enemies/BoxTriggerEvent.h"

#include "engine/core/GameObject.h"
#include "game/battle/enemies/Enemies.h"

namespace game {

void BoxTriggerEvent::onCreate() {
    // The search starts at the box's own object and climbs, so the nearest enemy wins.
    for (engine::GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* enemy = o->getComponent<Enemies>()) {
            parrent = enemy;
            return;
        }
}

void BoxTriggerEvent::onTriggerEnter(engine::GameObject& other) {
    if (!parrent || other.tag() != "hero") return;
    parrent->triggerHero();
    if (is_Skill) parrent->superSkillHero(transform().worldPosition().x);
}

}  // namespace game
