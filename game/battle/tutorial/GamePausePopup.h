#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class FrameAnimator;
class Slider;
}  // namespace engine

namespace game {

class GameManager;
class VolumeSettings;

/// The battle's pause popup with the sound and music sliders. Opening it
/// stops time; resume plays "close", after which the popup switches itself
/// off. The ad banner shows while it is open.
class GamePausePopup : public engine::Component {
  public:
    /// The sliders change the player's `volumes`.
    explicit GamePausePopup(VolumeSettings& volumes) : volumes_(volumes) {}

    engine::FrameAnimator* _animator = nullptr;  // state "close", whose end raises gameResume
    engine::Slider* sliderSound = nullptr;
    engine::Slider* sliderMusic = nullptr;
    engine::AudioSource* bgAudio = nullptr;
    GameManager* _gamemanager = nullptr;

    /// Sliders from the player's volumes.
    void setUI();
    /// Time scale 0 (the popup has opened).
    void pauseGame();
    void btnResume();
    /// The end of "close": the popup switches off.
    void gameResume();
    /// The slider's value becomes the player's sound volume.
    void onSoundChange();
    /// The slider's value becomes the player's music volume, which the
    /// battle's music takes at once.
    void onMusicChange();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    VolumeSettings& volumes_;
};

}  // namespace game
