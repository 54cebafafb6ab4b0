#pragma once

#include "app/Console.h"

namespace app {

/// Adds `scene`, `screenshot`, `tree`, `press`, `key` and `pointer`.
void addViewCommands(Console& console);

}  // namespace app
