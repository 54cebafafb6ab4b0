/*
 * Plays the menu's interface sounds by name, and its background music, at the player's volumes. A
 * fixed table ties each name to a library clip and a loudness factor; onCreate fills the clip map
 * from it, and playAudio needs the name in both. The effect volume is a copy, refreshed at start,
 * by change signals while enabled and by playAudioWithRefresh.
 */
#include "game/sound/SoundManager.h"

#include <array>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Engine.h"
#include "game/sound/Setting.h"
#include "game/sound/VolumeSettings.h"

namespace game {
namespace {

struct InterfaceSound {
    const char* name;  // what the screens ask for
    const char* clip;  // the synthesized clip it plays
    float factor;      // loudness relative to the effect volume
};

// Factors may exceed 1: at sound volume 0.5, "Unlock" comes to 0.5 × 2 = 1 and "ButtonClick" to
// 0.5 × 0.8 = 0.4.
constexpr std::array<InterfaceSound, 7> interfaceSounds{{
    {"ButtonClick", "buttonClick", 0.8f},
    {"PayRuby", "payRuby", 1},
    {"PayGold", "payGold", 1},
    {"PayPurchaser", "purchase", 1},
    {"PopUpOpen", "popupOpen", 1.3f},
    {"Unlock", "unlock", 2},
    {"Back", "back", 1},
}};

const InterfaceSound* find(const std::string& name) {
    for (const auto& sound : interfaceSounds)
        if (name == sound.name) return &sound;
    return nullptr;
}

}  // namespace

void SoundManager::playAudio(const std::string& name) {
    const InterfaceSound* sound = find(name);
    if (!sound) return;
    auto clip = clips.find(name);
    if (clip == clips.end()) return;
    engine::SoundGroup(volume).playOneShot(audioSource, clip->second, sound->factor);
}

void SoundManager::playAudioWithRefresh(const std::string& name) {
    volume = VolumeSettings::current().sound();
    playAudio(name);
}

void SoundManager::onChangeVolume() {
    const VolumeSettings& volumes = VolumeSettings::current();
    volume = volumes.sound();
    if (bgAudioSource) bgAudioSource->setVolume(volumes.music());
}

void SoundManager::onCreate() {
    SingletonBehaviour<SoundManager>::onCreate();
    // The base onCreate can leave this object destroyed, and then no clips are looked up for it.
    if (gameObject().destroyed()) return;
    const auto* library = engine().service<engine::ClipLibrary>();
    if (!library) return;
    // The test is on the name, not the pointer, so an entry the scene made is kept even if its
    // clip is null.
    for (const auto& sound : interfaceSounds)
        if (!clips.contains(sound.name)) clips[sound.name] = library->find(sound.clip);
}

void SoundManager::onStart() {
    // This raises no change signal, so the volumes are taken by the direct call after it.
    VolumeSettings::current().storeMissingAsFull();
    onChangeVolume();
    // Only now that it has the stored volume: the first sample is as loud
    // as the setting says, silent at 0.
    if (bgAudioSource && !bgAudioSource->isPlaying()) bgAudioSource->play();
}

void SoundManager::onEnable() {
    listener_ = Setting::onChangeVolume().add([this] { onChangeVolume(); });
}

void SoundManager::onDisable() {
    listener_.disconnect();
}

}  // namespace game
