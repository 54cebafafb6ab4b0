#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The cooldown overlay of a battle button: a radial fill showing the
/// remaining fraction and the remaining seconds in tenths. Setting
/// `timeCount` to 0 starts a cooldown; the button is ready when `ratio` is 0.
class ButtonTimeCountDown : public engine::Component {
  public:
    float time = 1;       // cooldown length, seconds
    float timeCount = 0;  // seconds elapsed in the current cooldown
    float ratio = 0;      // remaining fraction, 0..1
    float timeShow = 0;   // remaining seconds as the text last showed them, in tenths
    engine::Image* img = nullptr;
    engine::Text* txt = nullptr;
    /// Kept by the battle: whether the button's action is available at all.
    bool isActive = false;

    /// Starts the cooldown again.
    void restart() { timeCount = 0; }

  protected:
    void onEnable() override;
    void onUpdate(float dt) override;

  private:
    bool enabledOnce_ = false;
};

}  // namespace game
