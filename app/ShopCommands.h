#pragma once

#include "app/Console.h"

namespace app {

/// Adds `shop` (one JSON line: whether the shop is open, its tab, the
/// carousel's index, the no-ads flag, the starter offer's end and every
/// gem pack's and item offer's bought flag) and `shop obtain PRODUCT|CODE`
/// (the local store delivers that offer as a paid purchase; the game pays
/// it as it pays every delivery; `error: NO_STORE` when another store is
/// connected, `error: NOT_EXIST` for an id no money offer has).
void addShopCommands(Console& console);

}  // namespace app
