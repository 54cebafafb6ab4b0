/*
 * Hands a pickup's audio source to the shared effect-sound player.
 */
#include "game/battle/drops/PickupSound.h"

#include "engine/audio/AudioSource.h"
#include "game/battle/EffectSounds.h"

namespace game {

void PickupSound::play(engine::AudioSource* source) {
    effectSounds().play(source);
}

}  // namespace game
