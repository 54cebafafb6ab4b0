#pragma once

#include "engine/render/Renderer.h"

namespace game {

/// The twinkle on a coin or a ruby: a small four-pointed star above and
/// left of its middle that swells and fades in turn, drawn only while the
/// picture it sits on shows (its object active, `over` enabled).
class Glint : public engine::Renderer {
  public:
    /// The picture glinting; on the same object or an active child's.
    const engine::Renderer* over = nullptr;
    float size = 0.22f;   // world units, at its brightest
    float period = 0.9f;  // seconds between two twinkles
    engine::Vec2 offset{-0.08f, 0.1f};

    void draw(engine::RenderFrame& frame) const override;
};

}  // namespace game
