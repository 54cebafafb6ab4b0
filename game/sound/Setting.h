#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {
class Slider;
}

namespace game {

/// The settings popup: a music slider and a sound slider over the two
/// stored volumes ("MUSIC_VOLUME", "SOUND_VOLUME", 0..1; a missing key
/// reads as 1, the value the sound players store at first start).
class Setting : public engine::Component {
  public:
    /// Set by the scene before the popup is created.
    engine::Slider* musicSlider = nullptr;
    engine::Slider* soundSlider = nullptr;

    /// Raised after every save of the volumes; the sound players of the
    /// menu and the battle listen to it. Held by the game session: listeners
    /// remove themselves when they go.
    static engine::Signal<>& onChangeVolume();

    /// Shows the stored volumes on the sliders (without saving them again).
    void setUI();
    /// Stores both slider values and tells every volume listener.
    void save();

  protected:
    /// Shows the stored volumes and makes every slider change save. At
    /// start rather than creation, so the scene has set the sliders.
    void onStart() override;
    /// The banner shows at the bottom while the popup is open.
    void onEnable() override;
    void onDisable() override;

  private:
    // Shared with the slider listeners, which outlive nothing they should not:
    // once this component is gone they find the token expired and do nothing.
    std::shared_ptr<Setting*> self_ = std::make_shared<Setting*>(this);
};

}  // namespace game
