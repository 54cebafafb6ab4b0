#pragma once

namespace engine {
class Scene;
}

namespace game {

class GameSession;
struct BattleContext;

/// Builds the battle scene "GamePlay": the arena of three sections with its
/// doors, start box, camera and background, the hero, the pet, the pickups,
/// the battle screen and its popups, and the GameManager wired to all of
/// them. Creates the persistent enemy pool on the first battle.
void buildGamePlayScene(engine::Scene& scene, GameSession& session);

}  // namespace game
