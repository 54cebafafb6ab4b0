#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// One row of the music preview list: the clip's name, a button to listen
/// to it and one to use it, as the background music or, for the boss
/// clip, as the battle's boss-arrival music.
class MusicTest : public engine::Component {
  public:
    /// Set by the scene.
    engine::Text* nameLabel = nullptr;
    engine::AudioSource* bgAudioSource = nullptr;  // the background music source
    /// The battle controller's boss-arrival music, which setup() replaces
    /// for a boss clip; null outside a battle.
    engine::ClipPtr* audioBossComing = nullptr;

    /// Set by onShow.
    engine::ClipPtr audioClip;
    engine::AudioSource* audioSource = nullptr;  // the preview source
    bool hadBoss = false;

    void onShow(const std::string& nameAudioclip, engine::AudioSource* source, engine::ClipPtr clip,
                bool boss);
    /// Plays the clip on the preview source with the background muted.
    void listen();
    /// Uses the clip (see the class note), stops the preview and brings the
    /// background back to full volume.
    void setup();
};

}  // namespace game
