#pragma once

#include "engine/core/Signal.h"

namespace game {

/// The change events the on-screen counters follow. Raising one calls its
/// listeners in the order they were added.
struct CounterEvents {
    engine::Signal<> onChangeGold;
    engine::Signal<> onChangeRuby;
    engine::Signal<> onChangeEnergy;
    engine::Signal<> onChangeSkip;
    engine::Signal<> onChangePlayerStat;
    engine::Signal<> onChangePlayerName;
};

}  // namespace game
