#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations of the item screens, acting as their buttons and
/// sliders do on the open screen (a closed screen is opened first). A
/// refusal prints its message code; "error: NO_MENU" when no menu is loaded,
/// "error: NO_POPUP" for a popup that is not shown.
void registerItemScreensQa(QaRegistry& qa);

}  // namespace game
