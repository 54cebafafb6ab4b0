#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/BattleReport.h"
#include "app/Console.h"
#include "app/PlayLaunch.h"

namespace app {

enum class BattleMode { Bot, Idle };

/// Plays `choice` from the current scene as the pre-play's play button
/// would: pays, loads "GamePlay", runs it headless
/// until the result shows (the tutorial battle first, when the player gets
/// it), then leaves by the result's home button. `onBattle` gets each
/// battle's report as it ends. Returns the refusal code ("NOT_ENOUGHT_ENERGY")
/// when the battle could not start, a "BATTLE_TIMEOUT" when a battle never
/// came to a result, or "NOT_PRESSABLE" when a button it must tap (the
/// tutorial's closing OK, the result's HOME) cannot be reached by a tap.
std::optional<std::string> playBattle(GameRun& run, const LevelChoice& choice, BattleMode mode,
                                      const std::function<void(const BattleReport&)>& onBattle);

/// Fights the battle on screen, or the one the loading screen is bringing
/// (after the pre-play's play button), until its result shows: the
/// tutorial battle first when it is the one, then the real one. Does not
/// leave the result. Popups are closed by taps on their buttons only.
/// Returns "NO_BATTLE" when no battle is on screen or coming, a
/// "BATTLE_TIMEOUT", "NOT_PRESSABLE" (as above), or, with `seconds`, "FIGHTING" when that
/// much game time has passed first (the battle goes on where it stands).
std::optional<std::string> fightToResult(GameRun& run, BattleMode mode,
                                         const std::function<void(const BattleReport&)>& onBattle,
                                         std::optional<double> seconds = std::nullopt);

/// Adds `battle LEVEL DIFFICULTY [bot|idle]` and `fight [bot|idle]`.
void addBattleCommands(Console& console);

}  // namespace app
