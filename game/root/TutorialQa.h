#pragma once

#include "game/data/QaRegistry.h"

namespace game {

struct GameAssets;

/// Console operations of the menu tutorial's records. Whether a sequence is
/// pending depends on the player's level, so they sit above both models.
void registerTutorialQa(QaRegistry& qa, GameAssets& assets);

}  // namespace game
