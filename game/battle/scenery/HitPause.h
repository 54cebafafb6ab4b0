#pragma once

#include "engine/core/Component.h"

namespace game {

/// The short stop of a finishing blow: the game's time almost halts for a
/// few frames, so the kill lands with weight, then runs on as it was.
/// Sits on the battle's controller.
class HitPause : public engine::Component {
  public:
    /// The time scale while it holds: near a stop, and a value no other
    /// part of the battle sets, so the pause knows the scale is still its own.
    static constexpr float heldScale = 0.02f;
    static constexpr int frames = 4;

    /// Holds the time for `frames` frames. A pause already holding, or a
    /// battle already stopped (the pause popup), is left as it is.
    void finishingBlow();
    bool holding() const { return holding_; }

  private:
    engine::Routine hold(float scaleBefore);
    bool holding_ = false;
};

}  // namespace game
