/*
 * Ties two sliders to the stored volumes. The stored values reach the sliders at start; after that
 * a change of either slider stores both and raises the session's signal.
 */
#include "game/sound/Setting.h"

#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/data/Prefs.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundManager.h"

namespace game {

engine::Signal<>& Setting::onChangeVolume() {
    return GameSession::current().volumeChange;
}

void Setting::setUI() {
    auto& store = Prefs::store();
    // A notifying set would run save here, storing the sound slider's old value before the next
    // line has read the stored one.
    if (musicSlider) musicSlider->setValueWithoutNotify(store.getFloat(SoundManager::musicVolumeKey, 1));
    if (soundSlider) soundSlider->setValueWithoutNotify(store.getFloat(SoundManager::soundVolumeKey, 1));
}

void Setting::save() {
    auto& store = Prefs::store();
    if (musicSlider) store.setFloat(SoundManager::musicVolumeKey, musicSlider->value());
    if (soundSlider) store.setFloat(SoundManager::soundVolumeKey, soundSlider->value());
    // Raised last, because SoundManager answers by reading both volumes back from the store.
    onChangeVolume()();
}

void Setting::onStart() {
    setUI();
    std::weak_ptr<Setting*> token = self_;
    auto saveIfAlive = [token](float) {
        if (auto self = token.lock()) (*self)->save();
    };
    for (engine::Slider* slider : {musicSlider, soundSlider})
        if (slider) slider->onValueChanged.add(saveIfAlive);
}

void Setting::onEnable() {
    gameServices().adsManager.ShowBanner();
}

void Setting::onDisable() {
    gameServices().adsManager.HideBanner();
}

}  // namespace game
