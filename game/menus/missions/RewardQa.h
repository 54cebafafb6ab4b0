#pragma once

#include "game/data/QaRegistry.h"

namespace game {

struct GameAssets;

/// Console operations of missions, achievements (records addressed by
/// progress code) and the video gift chain. Claims pay through the economy
/// over `assets`' models.
void registerRewardQa(QaRegistry& qa, GameAssets& assets);

}  // namespace game
