#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations of the level map and the pre-play sheet. They act on
/// the menu scene's screens and answer "error: NO_LEVEL_MAP" when no menu
/// is loaded.
void registerLevelsQa(QaRegistry& qa);

}  // namespace game
