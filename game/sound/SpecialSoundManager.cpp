/*
 * Plays the shop's sounds by matching a name to one of four clip members and sending that clip
 * through a sound group built from the current volume. Clips still unset at creation come from the
 * ClipLibrary; without a library they stay as they are.
 */
#include "game/sound/SpecialSoundManager.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Engine.h"
#include "game/sound/VolumeSettings.h"

namespace game {

void SpecialSoundManager::playAudio(const std::string& name) {
    // Points at the member, so null here means an unknown name, not an unset clip.
    const engine::ClipPtr* clip = name == "PayGold"                                 ? &goldClip
                                  : name == "PayRuby"                               ? &rubyClip
                                  : name == "PopUpOpen"                             ? &popupClip
                                  : name == "ButtonClick" || name == "PayPurchaser" ? &clickClip
                                                                                    : nullptr;
    if (!clip || !audioSource) return;
    // The volume at each call: the shop has no copy of its own.
    volumes_.effects().playOneShot(audioSource, *clip);
}

void SpecialSoundManager::onCreate() {
    const auto* library = engine().service<engine::ClipLibrary>();
    if (!library) return;
    // Each pair holds the member's address, so assigning through it fills the member although the
    // pair itself is a copy.
    for (auto [clip, name] : {std::pair{&goldClip, "payGold"},
                              {&rubyClip, "payRuby"},
                              {&popupClip, "popupOpen"},
                              {&clickClip, "buttonClick"}})
        if (!*clip) *clip = library->find(name);
}

}  // namespace game
