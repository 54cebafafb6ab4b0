#pragma once

#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

namespace game {

/// A background layer drawn from coloured triangles given in the object's
/// local world units (y up): sky, ranges, ground, props. The layer is
/// painted the first time it is drawn, so a battle nobody watches
/// (headless) never paints it; each frame hands the window only the
/// triangles that reach into the camera's view.
class BackdropShape : public engine::Renderer {
  public:
    /// Fills the layer's triangles, three vertices each, relative to the
    /// object's position.
    std::function<void(std::vector<engine::Vertex>&)> paint;

    /// The painted triangles (painting them now if they are not yet).
    const std::vector<engine::Vertex>& triangles() const;

    void draw(engine::RenderFrame& frame) const override;

  private:
    mutable std::vector<engine::Vertex> triangles_;
    mutable bool painted_ = false;
};

}  // namespace game
