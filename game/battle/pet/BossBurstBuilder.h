#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

/// Builds the template of the burst a boss leaves where it falls: a large
/// fire burst of the effect rig played once, which removes itself when it
/// has finished (ImpactEffect). Hidden; the battle flow copies it at each
/// boss's death.
engine::GameObject& buildBossBurst(engine::Scene& scene);

}  // namespace game
