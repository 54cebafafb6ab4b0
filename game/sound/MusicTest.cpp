/*
 * Previews a clip on one source while the background source is muted, then puts it to use as
 * background or boss music. onShow stores the clip, source and boss flag that listen and setup
 * work from.
 */
#include "game/sound/MusicTest.h"

#include "engine/ui/Text.h"

namespace game {

void MusicTest::onShow(const std::string& nameAudioclip, engine::AudioSource* source, engine::ClipPtr clip,
                       bool boss) {
    audioSource = source;
    audioClip = std::move(clip);
    hadBoss = boss;
    if (nameLabel) nameLabel->text = nameAudioclip;
}

void MusicTest::listen() {
    if (audioSource) {
        audioSource->setClip(audioClip);
        audioSource->play();
    }
    if (bgAudioSource) bgAudioSource->setVolume(0);
}

void MusicTest::setup() {
    if (audioSource) audioSource->stop();
    if (hadBoss) {
        // Writes through the pointer into the holder's own clip; nothing starts playing here.
        if (audioBossComing) *audioBossComing = audioClip;
    } else if (bgAudioSource) {
        bgAudioSource->setClip(audioClip);
        bgAudioSource->play();
    }
    if (bgAudioSource) bgAudioSource->setVolume(1);
}

}  // namespace game
