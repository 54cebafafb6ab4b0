#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {
class Slider;
}

namespace game {

/// The settings popup: a music slider and a sound slider over the player's
/// volumes (VolumeSettings); moving one changes its volume at once.
class Setting : public engine::Component {
  public:
    /// Set by the scene before the popup is created.
    engine::Slider* musicSlider = nullptr;
    engine::Slider* soundSlider = nullptr;

    /// Raised after every change of the volumes; the sound players of the
    /// menu and the battle listen to it. The game session's volumeChange.
    static engine::Signal<>& onChangeVolume();

    /// Shows the stored volumes on the sliders (without saving them again).
    void setUI();
    /// Makes both slider values the player's volumes.
    void save();

  protected:
    /// Shows the volumes and makes every slider move change its volume. At
    /// start rather than creation, so the scene has set the sliders.
    void onStart() override;
    /// The banner shows at the bottom while the popup is open.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
