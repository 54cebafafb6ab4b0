#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations of the menu shell and its counters. They act on the
/// loaded menu scene and answer "error: NO_MENU" when none is loaded.
void registerShellQa(QaRegistry& qa);

}  // namespace game
