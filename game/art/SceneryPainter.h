#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"
#include "game/art/SceneryLook.h"

namespace game::scenery {

/// Triangles, three vertices each, in world units with y up; the ground
/// line, where the fighters stand, is y 0.
using Triangles = std::vector<engine::Vertex>;

/// The layers of a place, from the back. Each paints the span left..right
/// of its own layer; the same look always paints the same picture.
void paintSky(Triangles& out, const SceneryLook& look, float left, float right);
void paintFarRange(Triangles& out, const SceneryLook& look, float left, float right);
void paintNearRange(Triangles& out, const SceneryLook& look, float left, float right);
void paintGround(Triangles& out, const SceneryLook& look, float left, float right);
/// One prop that stands in front of the fighters, its foot at (x, 0): a
/// trunk and ferns in the valley, an ice-capped spire on the pass.
void paintForegroundProp(Triangles& out, const SceneryLook& look, float x, int variant);

/// A wooden gate of sharpened logs, `height` tall, its foot's middle at
/// (0, 0): what closes a section of the arena.
void paintGate(Triangles& out, float height);

/// A fixed pseudo-random value in 0..1 for the integer `i` of stream `seed`:
/// the same place is drawn the same way on every run.
float noise(int i, int seed);
/// `c` with its alpha multiplied by `alpha` (0..1).
engine::Color withAlpha(engine::Color c, float alpha);

/// The rectangle x0..x1, y0..y1 shaded from `top` (at y1) to `bottom`.
void gradientRect(Triangles& out, float x0, float y0, float x1, float y1, engine::Color top,
                  engine::Color bottom);
/// An ellipse of `segments` sides.
void ellipse(Triangles& out, engine::Vec2 center, float rx, float ry, engine::Color color, int segments = 12);

}  // namespace game::scenery
