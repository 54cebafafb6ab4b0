#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

/// One of the crafting screen's lights: it flies from a material row to the
/// crafted piece on two curves and goes out when it arrives. Its clock runs
/// at `speed`; x reaches the target at clock 0.4, y rises (a row lower
/// rises less) through clock 0.25 and lands at 0.5, when the light goes.
/// The light's object sits on a full-canvas parent.
class FlyingLight : public engine::Component {
  public:
    static constexpr float flightTime = 0.5f;  // on the light's clock
    static constexpr float unit = 72;          // canvas pixels of one rise step

    /// Shows the light at `from` (canvas pixels) and starts it toward the
    /// centre of `target`.
    void fly(engine::Vec2 from, const engine::GameObject* target, int row, float speed);

  protected:
    void onUpdate(float dt) override;

  private:
    void placeAt(engine::Vec2 p);
    engine::Vec2 from_, to_;
    int row_ = 0;
    float speed_ = 1, clock_ = 0;
};

}  // namespace game
