/*
 * Lets pickups count until the current save's endGame flag is set.
 */
#include "game/battle/drops/Takings.h"

#include "game/battle/GameSave.h"

namespace game {

bool Takings::counted() {
    return !GameSave::current().endGame;
}

}  // namespace game
