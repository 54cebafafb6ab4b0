#pragma once

#include "game/menus/tutorial/TutorialContext.h"

namespace engine {
class GameObject;
}

namespace game {
namespace menus {
class TutorialManager;
}

/// Builds the menu tutorial's layer (hidden) under the menu's canvas, above
/// every menu screen and below the ads and the overlay: the dark panel, the
/// message box, the finger and the skip button, with the tutorial component
/// holding the six sequences. Paths: Canvas/Tutorial/Layer/Dark,
/// Canvas/Tutorial/Layer/Guide/Message/Text, …/Guide/Message/Skip, …/Guide/Finger. The caller sets the scene
/// references the component names (the shell, the name entry, the daily calendar).
menus::TutorialManager& buildMenuTutorial(engine::GameObject& canvas, const TutorialContext& context);

}  // namespace game
