/*
 * Switches off contacts for all nine ordered pairs of the three non-default layers, including each
 * with itself.
 */
#include "game/battle/ContactLayers.h"

#include "engine/physics/PhysicsWorld.h"

namespace game {

void applyContactLayers(engine::PhysicsWorld& world) {
    constexpr ContactLayer apart[] = {PickupLayer, GroundLayer, EnemyBodyLayer};
    for (const ContactLayer a : apart)
        for (const ContactLayer b : apart) world.setLayersTouch(a, b, false);
}

}  // namespace game
