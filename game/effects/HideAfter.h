#pragma once

#include "engine/core/Component.h"

namespace game {

/// Hides its object `seconds` of game time after each time it is shown: a
/// short-lived effect (a success flash, a "failed" stamp).
class HideAfter : public engine::Component {
  public:
    explicit HideAfter(float seconds) : seconds_(seconds) {}

  protected:
    void onEnable() override;

  private:
    float seconds_;
};

}  // namespace game
