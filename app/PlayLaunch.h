#pragma once

#include <optional>
#include <string>

#include "app/GameRun.h"
#include "app/LevelChoice.h"

namespace app {

/// Starts `choice` as the pre-play's play button does: the selection set,
/// the play paid (the inventory warning ignored as its ignore button would)
/// and the loading screen shown, which loads "GamePlay". Returns the refusal
/// code ("NOT_ENOUGHT_ENERGY") when nothing was started.
std::optional<std::string> startLevel(GameRun& run, const LevelChoice& choice);
/// The selection set to `choice` and the loading screen shown, which loads
/// "GamePlay", with nothing paid: the start of a replayed battle.
void loadBattle(GameRun& run, const LevelChoice& choice);

}  // namespace app
