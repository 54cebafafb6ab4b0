#pragma once

#include "game/rewards/Mission.h"

namespace game {

/// An endless task: after each claimed step the target grows by numberStep
/// and the gift amount by giftValueStep.
class Achievement : public Mission {
  public:
    int numberStep = 0;
    int giftValueStep = 0;

    /// Target at claimed step `step`: number + numberStep x step.
    int targetAt(int step) const { return number + numberStep * step; }

    template <class F>
    void fields(F& f) {
        missionFields(f);
        f("numberStep", numberStep);
        f("giftValueStep", giftValueStep);
    }
};

}  // namespace game
