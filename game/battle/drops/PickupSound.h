#pragma once

namespace engine {
class AudioSource;
}

namespace game {

/// The battle's effect-sound rule for pickups: silent while the sound
/// volume is 0, otherwise the source plays at the sound volume.
namespace PickupSound {
void play(engine::AudioSource* source);
}

}  // namespace game
