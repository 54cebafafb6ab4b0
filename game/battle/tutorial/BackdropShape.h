#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace game {

/// A background layer drawn from coloured triangles given in the object's
/// local world units (y up): sky, hills, ruins, ground.
class BackdropShape : public engine::Renderer {
  public:
    /// Three vertices per triangle, relative to the object's position.
    std::vector<engine::Vertex> triangles;

    /// Adds a rectangle from (x0, y0) to (x1, y1) shaded from `top` to `bottom`.
    void rect(float x0, float y0, float x1, float y1, engine::Color top, engine::Color bottom);
    void rect(float x0, float y0, float x1, float y1, engine::Color c) { rect(x0, y0, x1, y1, c, c); }
    /// Adds a hill: a trapezoid on the baseline y0 rising to a flat top at y1.
    void hill(float x0, float x1, float y0, float y1, engine::Color c);

    void draw(engine::RenderFrame& frame) const override;
};

}  // namespace game
