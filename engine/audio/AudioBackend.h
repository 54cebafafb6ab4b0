#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

/// Where sound goes: the mixer of the window build or a recorder for tests
/// and headless runs. Provided to the engine as a service
/// (`engine.provide<AudioBackend>(...)`) and used through AudioSource.
///
/// A voice is one source's lane: it plays one clip at a time (play), plus
/// any number of one-shots laid over it (playOneShot). Volumes are 0..1;
/// larger values are heard as 1. A clip not yet made (AudioClip::ready)
/// starts when it is: until then its play counts as playing. Main thread only. Provide it once, before
/// any source plays, and keep it for the engine's life: sources hold on to
/// the backend they opened their voice on.
class AudioBackend {
  public:
    using Voice = int;

    virtual ~AudioBackend() = default;

    /// A new voice, silent until played. Ids are never reused.
    virtual Voice openVoice() = 0;
    /// Stops the voice and forgets it; unknown voices are ignored.
    virtual void closeVoice(Voice voice) = 0;

    /// Plays `clip` from its start on the voice, replacing its current clip
    /// (one-shots already laid over it go on).
    virtual void play(Voice voice, const ClipPtr& clip, float volume, bool loop) = 0;
    /// Plays `clip` once over whatever the voice plays, without touching it.
    virtual void playOneShot(Voice voice, const ClipPtr& clip, float volume) = 0;
    /// Stops the voice's clip and its one-shots.
    virtual void stop(Voice voice) = 0;
    /// Whether the clip started by play() is still sounding (one-shots do not count).
    virtual bool isPlaying(Voice voice) const = 0;
    /// Changes the volume of the voice's clip while it plays.
    virtual void setVolume(Voice voice, float volume) = 0;
    /// Starts the plays whose clips were made since they were asked for.
    /// The game loop calls it once a frame.
    virtual void update() {}
    /// Whether sound reaches a device. A backend that only records plays
    /// says no, and the game then makes no clips for it.
    virtual bool hasDevice() const = 0;
};

}  // namespace engine
