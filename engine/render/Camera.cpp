/*
 * Converts points between world units with y up and canvas pixels with y down, each function
 * undoing the other. Scale depends on canvas height alone, so a wider canvas shows more world.
 */
#include "engine/render/Camera.h"

namespace engine {

Vec2 Camera::worldToCanvas(const CameraView& view, Vec2 world, float canvasW, float canvasH) {
    // With halfHeight 5 and a canvas 720 high, one unit is 720 / 10 = 72 pixels.
    const float pixelsPerUnit = canvasH / (2 * view.halfHeight);
    return {(world.x - view.center.x) * pixelsPerUnit + canvasW / 2,
            canvasH / 2 - (world.y - view.center.y) * pixelsPerUnit};
}

Vec2 Camera::canvasToWorld(const CameraView& view, Vec2 canvas, float canvasW, float canvasH) {
    const float unitsPerPixel = 2 * view.halfHeight / canvasH;
    return {(canvas.x - canvasW / 2) * unitsPerPixel + view.center.x,
            (canvasH / 2 - canvas.y) * unitsPerPixel + view.center.y};
}

}  // namespace engine
