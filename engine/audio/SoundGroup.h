#pragma once

#include "engine/audio/AudioSource.h"

namespace engine {

/// Sources that share one volume, as a game's sound effects share the
/// player's sound setting: while the group's volume is 0 none of them
/// plays; otherwise a source plays at the group's volume, whatever it was
/// set to before. A small value: make one from the volume in use wherever
/// a sound of the group starts.
class SoundGroup {
  public:
    explicit SoundGroup(float volume) : volume_(volume) {}

    float volume() const { return volume_; }
    /// Whether the group may be heard at all (volume above 0).
    bool audible() const { return volume_ > 0; }
    /// Gives `source` the group's volume, ready to play. False, leaving it
    /// alone, when the group is silent or there is no source.
    bool ready(AudioSource* source) const;
    /// ready(), then plays the source's clip.
    bool play(AudioSource* source) const;
    /// ready(), then plays `clip` once over the source at the group's
    /// volume × `volumeScale`.
    bool playOneShot(AudioSource* source, const ClipPtr& clip, float volumeScale = 1) const;

  private:
    float volume_;
};

}  // namespace engine
