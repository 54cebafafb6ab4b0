#pragma once

#include "engine/audio/SoundGroup.h"
#include "engine/core/Signal.h"

namespace engine {
class PrefStore;
}

namespace game {

/// The player's two volumes, 0..1: the effect sounds ("SOUND_VOLUME") and
/// the music ("MUSIC_VOLUME"), kept as floats in the preference store,
/// which is their only copy. A missing key reads as 1, the value the sound
/// players store at first start. Every change is stored, then raises the
/// session's volumeChange, so every slider, player and source follows,
/// whichever popup moved it. One per session (GameSession::volumes).
class VolumeSettings {
  public:
    static constexpr const char* soundKey = "SOUND_VOLUME";
    static constexpr const char* musicKey = "MUSIC_VOLUME";

    /// The session's. Calling it with no session is a programming error.
    static VolumeSettings& current();

    VolumeSettings(engine::PrefStore& store, engine::Signal<>& changed) : store_(store), changed_(changed) {}

    /// The stored volume; 1 for one that is not a float within 0..1.
    float sound() const;
    float music() const;
    /// Stores the volume, then raises the change. A volume outside 0..1 (or
    /// not a number) refuses with "INVALID_AMOUNT" and changes nothing.
    void setSound(float volume);
    void setMusic(float volume);
    /// Raised after every change.
    engine::Signal<>& changed() { return changed_; }
    /// Stores 1 for a volume never set, without raising anything, and for
    /// a stored one that is not a float within 0..1, with an error line.
    void storeMissingAsFull();

    /// The effect sounds: at sound volume 0 nothing plays; otherwise a
    /// source plays at the sound volume.
    engine::SoundGroup effects() const { return engine::SoundGroup(sound()); }

  private:
    bool storedVolume(const char* key) const;
    float volumeAt(const char* key) const;
    void store(const char* key, float volume);

    engine::PrefStore& store_;
    engine::Signal<>& changed_;
};

}  // namespace game
