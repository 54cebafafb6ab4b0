#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace game {

/// Floating numbers over a fighter in the world: each shown number rises
/// `riseHeight` world units above the object (plus `offset`) and fades out
/// over `riseTime` seconds of game time. White for an ordinary blow, red for
/// a critical one. A small ring lets several numbers be in the air at once;
/// a new number takes the oldest slot. Drawn on the canvas layer, placed
/// through the frame's camera, so it stays readable over the art.
class DamageText : public engine::Renderer {
  public:
    static constexpr int ringSize = 5;
    /// Start of the rise relative to the object, world units.
    engine::Vec2 offset{0, 2.4f};
    float riseHeight = 1.2f;
    float riseTime = 0.8f;
    /// Text height in canvas pixels.
    float size = 30;

    DamageText() { space = engine::Space::Canvas; }

    void show(int value, bool critical);
    void draw(engine::RenderFrame& frame) const override;

    /// How many numbers are in the air now.
    int visibleCount() const;

  protected:
    void onUpdate(float dt) override;

  private:
    struct Number {
        int value = 0;
        bool critical = false;
        float age = -1;   // seconds since shown; < 0: slot free
        float drift = 0;  // sideways offset so stacked numbers do not overlap, world units
    };
    std::array<Number, ringSize> numbers_{};
    int next_ = 0;
};

}  // namespace game
