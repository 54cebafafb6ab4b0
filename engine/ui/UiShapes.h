#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/ui/UiRect.h"

namespace engine::ui_shapes {

// Tessellation of the user interface's shapes. Every function appends a
// triangle stream to `out`: three vertices per triangle, canvas pixels, no
// index sharing, so mesh effects and fill cutting see every triangle.
// Gradients run from `top` at the upper edge to `bottom` at the lower edge.

/// A rectangle as two triangles, vertices in the order top left, top right,
/// bottom right, bottom right, bottom left, top left.
void quad(std::vector<Vertex>& out, const UiRect& r, Color top, Color bottom);
inline void quad(std::vector<Vertex>& out, const UiRect& r, Color c) {
    quad(out, r, c, c);
}

/// A rectangle with corners rounded by `radius` (clamped to half the
/// shorter side) and an optional inner border `border` pixels wide.
void roundedRect(std::vector<Vertex>& out, const UiRect& r, float radius, Color top, Color bottom,
                 float border = 0, Color borderColor = {});

/// A filled disc of radius `radius` around `center`.
void circle(std::vector<Vertex>& out, Vec2 center, float radius, Color color);
/// The band between `inner` and `outer` radii.
void ring(std::vector<Vertex>& out, Vec2 center, float outer, float inner, Color color);
/// A pie slice starting at `fromDeg` (0 = straight up) and sweeping
/// `sweepDeg` clockwise on screen.
void pie(std::vector<Vertex>& out, Vec2 center, float radius, float fromDeg, float sweepDeg, Color color);
/// A straight stroke `width` pixels wide with square ends.
void line(std::vector<Vertex>& out, Vec2 a, Vec2 b, float width, Color color);

/// The on-screen direction at `deg` degrees clockwise from straight up.
Vec2 direction(float deg);
/// Sum of the areas of the stream's triangles, in square pixels.
float area(const std::vector<Vertex>& tris);

}  // namespace engine::ui_shapes
