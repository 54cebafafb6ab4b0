#pragma once

#include <algorithm>
#include <climits>

#include "engine/core/Saturate.h"
#include "game/rewards/Mission.h"

namespace game {

/// An endless task: after each claimed step the target grows by numberStep
/// and the gift amount by giftValueStep.
class Achievement : public Mission {
  public:
    int numberStep = 0;
    int giftValueStep = 0;

    /// Target at claimed step `step`: number + numberStep x step, held at
    /// the int range.
    int targetAt(int step) const {
        return engine::saturatingAdd(number, engine::saturatingMul(numberStep, step));
    }
    /// The last step whose target and gift amount still fit an int: steps
    /// beyond could never be reached by counting.
    int lastStep() const {
        long long last = INT_MAX;
        if (numberStep > 0) last = std::min(last, (INT_MAX - static_cast<long long>(number)) / numberStep);
        if (giftValueStep > 0)
            last = std::min(last, (INT_MAX - static_cast<long long>(gift.number)) / giftValueStep);
        return static_cast<int>(std::max(0LL, last));
    }

    template <class F>
    void fields(F& f) {
        missionFields(f);
        f("numberStep", numberStep);
        f("giftValueStep", giftValueStep);
    }
};

}  // namespace game
