#pragma once

#include "engine/audio/SoundGroup.h"
#include "game/battle/GameConfig.h"

namespace game {

/// The battle's and the popups' sound effects: one group at the sound
/// volume the session holds (loaded when a battle starts, changed by the
/// volume sliders).
inline engine::SoundGroup effectSounds() {
    return engine::SoundGroup(GameConfig::current().soundVolume);
}

}  // namespace game
