#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations acting as the black market's buttons (the screen
/// opens first when it is closed): BlackMarket.buy ID (offer 0..9) and
/// BlackMarket.refresh (the paid refresh); each prints "ok" or the refusal.
void registerMarketQa(QaRegistry& qa);

}  // namespace game
