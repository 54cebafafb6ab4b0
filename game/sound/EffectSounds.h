#pragma once

#include "engine/audio/SoundGroup.h"
#include "game/sound/VolumeSettings.h"

namespace game {

/// The battle's and the popups' sound effects: one group at the player's
/// sound volume.
inline engine::SoundGroup effectSounds() {
    return VolumeSettings::current().effects();
}

}  // namespace game
