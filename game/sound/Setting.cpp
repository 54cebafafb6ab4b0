/*
 * Connects the popup's two sliders to the session's VolumeSettings, which is read and written
 * directly. At start the sliders take the stored volumes and only then are listened to, so each
 * later move writes straight through. A slider left null is skipped.
 */
#include "game/sound/Setting.h"

#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/services/GameServices.h"
#include "game/sound/VolumeSettings.h"

namespace game {

engine::Signal<>& Setting::onChangeVolume() {
    return VolumeSettings::current().changed();
}

void Setting::setUI() {
    const VolumeSettings& volumes = VolumeSettings::current();
    // Setting without notifying keeps the listeners from onStart quiet; otherwise showing a volume
    // would store it again and raise the change.
    if (musicSlider) musicSlider->setValueWithoutNotify(volumes.music());
    if (soundSlider) soundSlider->setValueWithoutNotify(volumes.sound());
}

void Setting::save() {
    VolumeSettings& volumes = VolumeSettings::current();
    if (musicSlider) volumes.setMusic(musicSlider->value());
    if (soundSlider) volumes.setSound(soundSlider->value());
}

void Setting::onStart() {
    setUI();
    if (musicSlider)
        listen(musicSlider->onValueChanged, [](float v) { VolumeSettings::current().setMusic(v); });
    if (soundSlider)
        listen(soundSlider->onValueChanged, [](float v) { VolumeSettings::current().setSound(v); });
}

void Setting::onEnable() {
    gameServices().adsManager.ShowBanner();
}

void Setting::onDisable() {
    gameServices().adsManager.HideBanner();
}

}  // namespace game
