#include "game/battle/drops/PickupSound.h"

#include "engine/audio/AudioSource.h"
#include "game/battle/GameConfig.h"

namespace game {

void PickupSound::play(engine::AudioSource* source) {
    if (!source || GameConfig::current().soundVolume <= 0) return;
    source->setVolume(GameConfig::current().soundVolume);
    source->play();
}

}  // namespace game
