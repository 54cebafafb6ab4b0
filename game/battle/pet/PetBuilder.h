#pragma once

namespace engine {
class Scene;
}

namespace game {

class GameManager;
class PetAnimation;

/// Builds the pet of the skill "SUMMON" as a hidden root object "Pet" of
/// `scene` (its rig root): the art (rig "pet") with its PetAnimation, the
/// glow at its mouth, the two beams, the damage box "Pet" and the summon and
/// laser sound sources. Links it both ways with the battle flow.
PetAnimation& buildPet(engine::Scene& scene, GameManager& gm);

}  // namespace game
