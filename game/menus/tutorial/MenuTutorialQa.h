#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations of the menu tutorial, acting as the player's presses:
/// `TutorialManager.nextStep` presses the lifted button, `TutorialManager.skip`
/// the skip button; both print the sequence then playing and its step
/// ("UPGRADE 1", or "NONE"), as `TutorialManager.current` does. They answer
/// "error: NO_TUTORIAL" when no sequence plays (or no menu is loaded).
void registerMenuTutorialQa(QaRegistry& qa);

}  // namespace game
