#pragma once

namespace engine {
class Scene;
}

namespace game {

class GameSession;

/// Builds the "MainMenu" scene: the hero on a backdrop, the counters and
/// the energy countdown, the level and experience bar, the big buttons for
/// every screen (those not built yet show locked), the level map, the
/// popups, the settings popup and a tip line, under "Canvas".
void buildMainMenuScene(engine::Scene& scene, GameSession& session);

}  // namespace game
