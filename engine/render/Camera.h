#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderFrame.h"

namespace engine {

/// The view of the world: centred on its object, `orthographicSize` world
/// units from the middle to the top edge. The first active camera found in a
/// frame is the one used.
class Camera : public Component {
  public:
    Camera() { kind_ = Kind::Camera; }

    float orthographicSize = 5;
    Color background{20, 22, 30, 255};

    CameraView view() const { return {transform().worldPosition().xy(), orthographicSize}; }

    /// World units to canvas pixels and back, for a canvas of the given size.
    static Vec2 worldToCanvas(const CameraView& view, Vec2 world, float canvasW, float canvasH);
    static Vec2 canvasToWorld(const CameraView& view, Vec2 canvas, float canvasW, float canvasH);
};

}  // namespace engine
