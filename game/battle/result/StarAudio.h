#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class GameResult;

/// Sound and end hook of the result's star animation: the animation raises
/// playAudio(n) for each star and activeClick() at its end.
class StarAudio : public engine::Component {
  public:
    engine::AudioSource* _audio = nullptr;
    engine::ClipPtr star1, star2, star3;
    GameResult* result = nullptr;

    /// Plays the clip of star n (1..3); any other n replays the current clip.
    void playAudio(int num);
    /// The stars are shown: the buttons react, the level-up popup and the
    /// first-time explanation follow.
    void activeClick();
};

}  // namespace game
