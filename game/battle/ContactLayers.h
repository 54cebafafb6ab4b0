#pragma once

#include <cstdint>

namespace engine {
class PhysicsWorld;
}

namespace game {

/// The battle's contact layers. Every contact listener of a battle reacts
/// only to the hero's side (the hero, its strikes, orbs and skills, all on
/// the default layer) or to the ground; so the pickups, the ground and the
/// enemies' bodies touch the default layer only, and a pile of coins on the
/// ground or a crowd of enemies costs no contacts.
enum ContactLayer : uint8_t { DefaultLayer = 0, PickupLayer = 1, GroundLayer = 2, EnemyBodyLayer = 3 };

/// Sets which of the battle's layers touch; the same for every battle.
void applyContactLayers(engine::PhysicsWorld& world);

}  // namespace game
