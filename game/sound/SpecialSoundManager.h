#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class VolumeSettings;

/// The shop's sound player, one per shop, handed to the shop's parts by
/// the shop's builder. Reads the player's sound volume at every call and
/// plays once at it: "PayGold" the gold payment, "PayRuby" the ruby
/// payment, "PopUpOpen" the popup opening, "ButtonClick" and
/// "PayPurchaser" the button click. Any other name plays nothing, and
/// nothing plays at volume 0.
class SpecialSoundManager : public engine::Component {
  public:
    explicit SpecialSoundManager(const VolumeSettings& volumes) : volumes_(volumes) {}

    /// Set by the builder, on an object that stays active while the shop
    /// opens and closes (a sound started as the shop closes plays out).
    /// Clips left unset are taken from the engine's ClipLibrary when the
    /// player is created.
    engine::AudioSource* audioSource = nullptr;
    engine::ClipPtr goldClip, rubyClip, popupClip, clickClip;

    void playAudio(const std::string& name);

  protected:
    void onCreate() override;

  private:
    const VolumeSettings& volumes_;
};

}  // namespace game
