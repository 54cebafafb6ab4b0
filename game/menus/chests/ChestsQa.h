#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations acting as the chest screen's buttons (the screen
/// opens first when it is closed): ChestManager.useX1Key, buyX1Key, freex1,
/// usex10Key, buyx10Key with the chest kind (SILVER .. LEGENDARY or 0..3),
/// printing what was drawn, one item a line; and ChestCountDown.checkTime,
/// printing each free kind's countdown.
void registerChestsQa(QaRegistry& qa);

}  // namespace game
