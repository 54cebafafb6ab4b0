#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "game/extras/DontDestroyBehaviour.h"

namespace game {

/// The shop's sound player. Reads the player's sound volume at every call
/// and plays once at it: "PayGold" the gold payment, "PayRuby" the ruby
/// payment, "PopUpOpen" the popup opening, "ButtonClick" and
/// "PayPurchaser" the button click. Any other name plays nothing, and
/// nothing plays at volume 0.
class SpecialSoundManager : public SingletonBehaviour<SpecialSoundManager> {
  public:
    /// Set by the scene; clips left unset are taken from the engine's
    /// ClipLibrary when the player is created.
    engine::AudioSource* audioSource = nullptr;
    engine::ClipPtr goldClip, rubyClip, popupClip, clickClip;

    void playAudio(const std::string& name);

  protected:
    void onCreate() override;
};

}  // namespace game
