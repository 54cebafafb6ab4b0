#pragma once

namespace engine {
class Scene;
}

namespace game {

class EffectGame;
class GameManager;

/// Builds the arena's fireball, idle above the arena, with its flight and
/// its two bursts and their sounds, and the ring that marks its aim on the
/// ground, hidden. Sets the battle flow's `autoFire` and `ringTager`; the
/// flow's fireball routine sets the target.
EffectGame& buildFireball(engine::Scene& scene, GameManager& gm);

}  // namespace game
