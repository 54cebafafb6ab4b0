#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"

namespace engine {

/// Changes a widget's vertices before they are drawn. Every active and
/// enabled MeshEffect on a widget's object receives the widget's triangle
/// stream (three vertices per triangle, canvas pixels, in the widget's
/// order), in the order the effects were added, each frame the widget draws.
/// The effect may recolour, move, add or remove triangles.
class MeshEffect : public Component {
  public:
    virtual void modifyMesh(std::vector<Vertex>& triangles) = 0;
};

}  // namespace engine
