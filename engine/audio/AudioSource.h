#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

/// A sound source on an object: a clip, a loop flag and a volume (0..1).
/// It plays through the engine's AudioBackend service; without one it stays
/// silent and reports nothing playing.
///
/// A source whose object is inactive, or which is disabled, plays nothing;
/// disabling it stops what it plays. Its voice is opened on first play and
/// closed when it is destroyed.
class AudioSource : public Cloneable<AudioSource> {
  public:
    AudioSource() = default;
    /// Copies clip, loop and volume for Scene::instantiate; the copy has its own voice.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const ClipPtr& clip() const { return clip_; }
    void setClip(ClipPtr clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    /// Clamped into 0..1; applies at once to the clip that plays.
    void setVolume(float volume);

    /// Plays the clip from its start, replacing what the source played.
    /// Nothing happens without a clip.
    void play();
    /// Stops the clip and the one-shots of this source.
    void stop();
    /// Whether the clip started by play() still sounds (one-shots do not count).
    bool isPlaying() const;
    /// Plays `clip` once over whatever the source plays, at volume × `volumeScale`
    /// (heard at most at full volume). Leaves the source's own clip alone.
    void playOneShot(const ClipPtr& clip, float volumeScale = 1);

  protected:
    void onDisable() override;
    void onDestroy() override;

  private:
    /// The backend with this source's voice opened on it, or nullptr when
    /// the engine has none or the source may not sound now.
    AudioBackend* ready();
    void release();

    ClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    AudioBackend* backend_ = nullptr;  // where voice_ is open; the engine's service
    AudioBackend::Voice voice_ = 0;
};

}  // namespace engine
