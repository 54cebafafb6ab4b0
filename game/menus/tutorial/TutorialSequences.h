#pragma once

#include <vector>

#include "game/menus/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

/// The steps of the menu tutorial's sequence `type` (none for NONE and
/// EVENT): what each says, the button it lifts by object path, where its
/// message box and finger go on the 1280x720 canvas.
std::vector<TutorialStep> tutorialSequence(TutorialManager::Type type);

}  // namespace game
