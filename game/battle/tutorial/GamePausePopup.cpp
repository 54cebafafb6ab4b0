/*
 * Freezes the battle while the pause popup is enabled and lets the player change the volumes
 * there. Enabling fills the sliders, stops time and shows the banner. btnResume starts time again
 * and closes the popup, through the "close" animation when there is one. Switching the object off
 * then hides the banner.
 */
#include "game/battle/tutorial/GamePausePopup.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/battle/flow/GameManager.h"
#include "game/data/Prefs.h"
#include "game/services/GameServices.h"
#include "game/sound/VolumeSettings.h"

namespace game {

void GamePausePopup::onEnable() {
    setUI();
    pauseGame();
    gameServices().adsManager.ShowBanner();
}

void GamePausePopup::onDisable() {
    gameServices().adsManager.HideBanner();
}

void GamePausePopup::setUI() {
    // Set without notifying, so filling a slider does not raise its change event.
    if (sliderMusic) sliderMusic->setValueWithoutNotify(volumes_.music());
    if (sliderSound) sliderSound->setValueWithoutNotify(volumes_.sound());
}

void GamePausePopup::pauseGame() {
    engine().time().setTimeScale(0);
}

void GamePausePopup::btnResume() {
    // The scale becomes 1 whatever it was before the pause.
    engine().time().setTimeScale(1);
    if (GameManager* gm = _gamemanager ? _gamemanager : GameManager::Instance)
        gm->setVolumeCharacter(volumes_.sound());
    if (_animator && _animator->hasState("close")) {
        _animator->play("close");
    } else {
        // Without the "close" state no animation end would call gameResume, so it is called
        // directly.
        gameResume();
    }
}

void GamePausePopup::gameResume() {
    gameObject().setActive(false);
}

void GamePausePopup::onSoundChange() {
    if (!sliderSound) return;
    volumes_.setSound(sliderSound->value());
}

void GamePausePopup::onMusicChange() {
    if (!sliderMusic) return;
    volumes_.setMusic(sliderMusic->value());
    // The battle's music source, when the scene did not give the popup its own.
    engine::AudioSource* music = bgAudio ? bgAudio : _gamemanager ? _gamemanager->bgAudio : nullptr;
    if (music) music->setVolume(volumes_.music());
}

}  // namespace game
