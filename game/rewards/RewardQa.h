#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations of missions, achievements (records addressed by
/// progress code), the video gift chain and the menu tutorial's records.
void registerRewardQa(QaRegistry& qa);

}  // namespace game
