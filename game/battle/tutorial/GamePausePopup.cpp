#include "game/battle/tutorial/GamePausePopup.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/flow/GameManager.h"
#include "game/data/Prefs.h"
#include "game/services/GameServices.h"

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
    auto& prefs = Prefs::store();
    if (sliderMusic) sliderMusic->setValueWithoutNotify(prefs.getFloat("MUSIC_VOLUME"));
    if (sliderSound) sliderSound->setValueWithoutNotify(prefs.getFloat("SOUND_VOLUME"));
}

void GamePausePopup::pauseGame() {
    engine().time().setTimeScale(0);
}

void GamePausePopup::btnResume() {
    engine().time().setTimeScale(1);
    if (GameManager* gm = _gamemanager ? _gamemanager : GameManager::Instance)
        gm->setVolumeCharacter(GameConfig::current().soundVolume);
    if (_animator && _animator->hasState("close")) {
        _animator->play("close");
    } else {
        gameResume();
    }
}

void GamePausePopup::gameResume() {
    gameObject().setActive(false);
}

void GamePausePopup::onSoundChange() {
    if (!sliderSound) return;
    GameConfig::current().soundVolume = sliderSound->value();
    Prefs::store().setFloat("SOUND_VOLUME", GameConfig::current().soundVolume);
}

void GamePausePopup::onMusicChange() {
    if (!sliderMusic) return;
    GameConfig::current().musicVolume = sliderMusic->value();
    Prefs::store().setFloat("MUSIC_VOLUME", GameConfig::current().musicVolume);
    // The battle's music source, when the scene did not give the popup its own.
    engine::AudioSource* music = bgAudio ? bgAudio : _gamemanager ? _gamemanager->bgAudio : nullptr;
    if (music) music->setVolume(GameConfig::current().musicVolume);
}

}  // namespace game
