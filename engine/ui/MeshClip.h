#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/ui/UiRect.h"

namespace engine::mesh_clip {

// Cutting of triangle streams (three vertices per triangle), used by image
// fills. Cut triangles are re-triangulated; colours are interpolated along
// the cut edges, so gradients stay continuous.

/// Keeps the part of every triangle where dot(p - origin, normal) >= 0.
void halfPlane(std::vector<Vertex>& tris, Vec2 origin, Vec2 normal);
/// Keeps the part left of x = limit (keepLeft) or right of it.
void horizontal(std::vector<Vertex>& tris, float limit, bool keepLeft);
/// Keeps the pie slice around `center` that starts at `fromDeg` (0 = up)
/// and sweeps `sweepDeg` (-360..360; positive = clockwise on screen).
void radial(std::vector<Vertex>& tris, Vec2 center, float fromDeg, float sweepDeg);

}  // namespace engine::mesh_clip
