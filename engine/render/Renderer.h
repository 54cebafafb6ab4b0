#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"

namespace engine {

/// A component that draws. Each frame the collector walks the active
/// objects of the loaded scenes, orders renderers by space (world first,
/// then canvas), sorting layer, order in layer, then scene order, and calls
/// draw() on each, which appends its items to the frame.
class Renderer : public Component {
  public:
    Renderer() { kind_ = Kind::Renderer; }

    Space space = Space::World;
    int sortingLayer = 0;
    int orderInLayer = 0;

    /// Appends this renderer's items. Called only while active and enabled.
    virtual void draw(RenderFrame& frame) const = 0;
};

}  // namespace engine
