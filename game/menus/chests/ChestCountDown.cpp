/*
 * Keeps one countdown routine per free-key kind in step with FreeKeyCountdown. checkTime starts or
 * stops routines by the state it reads, and a routine that reaches 0 grants the key and calls
 * onGranted. Each kind's label, counting flag and routine handle share one index.
 */
#include "game/menus/chests/ChestCountDown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/DatePassHelper.h"

namespace game {

void ChestCountDown::checkTime() {
    using Phase = FreeKeyCountdown::State::Phase;
    for (int kind = 0; kind < Chests::freeKinds; ++kind) {
        const auto type = static_cast<ChestType>(kind);
        const FreeKeyCountdown::State state = countdown_.check(type);
        if (state.phase != Phase::Counting) {
            // A key held, or the free key waiting: no countdown to show.
            stop(kind);
            if (countDowns[static_cast<size_t>(kind)]) countDowns[static_cast<size_t>(kind)]->text.clear();
            continue;
        }
        // A running countdown is left alone, so repeated calls do not start a second one.
        if (!counting[static_cast<size_t>(kind)])
            routines_[static_cast<size_t>(kind)] = startRoutine(countDownCor(type, state.remaining));
    }
}

void ChestCountDown::onDisable() {
    // No key is granted here; the next onEnable reads the remaining time afresh.
    for (int kind = 0; kind < Chests::freeKinds; ++kind) stop(kind);
}

void ChestCountDown::stop(int kind) {
    const auto i = static_cast<size_t>(kind);
    if (routines_[i]) stopRoutine(routines_[i]);
    routines_[i] = 0;
    counting[i] = false;
}

engine::Routine ChestCountDown::countDownCor(ChestType type, int start) {
    const auto i = static_cast<size_t>(Chests::index(type));
    counting[i] = true;
    for (int remaining = start;; --remaining) {
        if (countDowns[i])
            countDowns[i]->text = "Free after: " + DatePassHelper::splitSecondToString(remaining, false);
        if (remaining <= 0) break;
        co_await waitSeconds(1);
    }
    countdown_.grant(type);
    // Cleared before the callback, so a checkTime called from it can start a new countdown.
    counting[i] = false;
    routines_[i] = 0;
    if (onGranted) onGranted();
}

}  // namespace game
