#pragma once

#include <string>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "game/extras/DontDestroyBehaviour.h"

namespace game {

/// The menu's sound player (one per menu scene): background music and the
/// interface sounds every screen plays by name.
///
/// Interface sounds play once on the effect source over whatever it plays,
/// at `volume` × the sound's factor: "ButtonClick" 0.8, "PayRuby" 1,
/// "PayGold" 1, "PayPurchaser" 1, "PopUpOpen" 1.3, "Unlock" 2, "Back" 1.
/// Any other name plays nothing, and nothing plays at volume 0.
class SoundManager : public SingletonBehaviour<SoundManager> {
  public:
    /// Set by the scene. The background music (its clip, looped) starts
    /// when the player starts.
    engine::AudioSource* bgAudioSource = nullptr;
    engine::AudioSource* audioSource = nullptr;
    /// One clip per interface sound name. Names the scene leaves unset are
    /// filled from the engine's ClipLibrary when the player is created.
    std::unordered_map<std::string, engine::ClipPtr> clips;
    /// The effect volume in use (the player's sound volume).
    float volume = 1;

    void playAudio(const std::string& name);
    /// Re-reads the sound volume into `volume`, then plays.
    void playAudioWithRefresh(const std::string& name);
    /// Takes both volumes: `volume` and the background music's.
    void onChangeVolume();

  protected:
    void onCreate() override;
    /// Stores 1 for a missing volume key, takes the volumes, then starts the
    /// background music.
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Connection listener_;  // to the session's volumeChange while enabled
};

}  // namespace game
