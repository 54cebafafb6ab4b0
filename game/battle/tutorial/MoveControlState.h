#pragma once

#include "engine/core/Math.h"

namespace game {

/// What the two on-screen move controls share.
struct MoveControlState {
    /// The knob's start position (canvas pixels).
    engine::Vec2 posBefore{};
    /// The last press was on the left control.
    bool isBtnLeftClick = false;
};

}  // namespace game
