#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Energy regeneration while the menu is open: 10 energy per 300-second
/// period, only while energy is below 100. The period's start is stored as
/// a date-time under "ENERGY-RESTORE"; time away beyond one period is not
/// counted, so a check gains at most 10 and starts a fresh period.
class CountDownEnergy : public engine::Component {
  public:
    static constexpr const char* restoreKey = "ENERGY-RESTORE";
    static constexpr int period = 300;  // seconds
    static constexpr int gain = 10;
    static constexpr int fullEnergy = 100;

    /// `text` shows the countdown; it must be given here because the first
    /// check runs as soon as the component is enabled.
    explicit CountDownEnergy(engine::Text* text = nullptr) : countDownText(text) {}

    engine::Text* countDownText = nullptr;  // not owned

    /// The regeneration step: gains what is due and counts down to the
    /// next gain, or hides the countdown at full energy.
    void checkEnergy();

    /// The first enabled regenerator of the loaded scenes, or nullptr.
    static CountDownEnergy* find();

  protected:
    void onEnable() override;

  private:
    void startCountDown(int seconds);
    engine::Routine countDown(int start, std::function<void()> finish);
    bool checkedOnce_ = false;
    int countDownId_ = 0;
};

}  // namespace game
