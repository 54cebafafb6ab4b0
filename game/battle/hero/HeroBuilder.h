#pragma once

#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace game {

class Hero;
struct BattleContext;

/// Builds the battle's hero at `position` (feet on the ground) as a root
/// object "Hero" of `scene`, tagged "hero" with its body box: the art (rig
/// "hero") with its HeroAnimationsControl, the attack boxes ("heroAtt",
/// "tornado"), the skill objects ("mutilSkill", "circle"), the AURA, hit and
/// death effects, the hurt animator, the floating hit numbers and the sound
/// sources with their clips. Everything belongs to the scene. The caller
/// links the battle: `hero._gameManager` and `hero.animations->_gameManager`.
/// Needs the engine's RigCache service; clips are taken from its ClipLibrary
/// when there is one.
Hero& buildHero(engine::Scene& scene, const BattleContext& battle, engine::Vec3 position);

}  // namespace game
