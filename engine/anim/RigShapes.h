#pragma once

#include <span>
#include <vector>

#include "engine/anim/Affine.h"
#include "engine/render/RenderFrame.h"

namespace engine {

/// The colours of one drawn shape: a fill shaded from `light` at its top to
/// `dark` at its bottom (world up, so light always falls from above, even on
/// a rotated or mirrored limb), inside an outline of `outlineWidth` local
/// units (0: none).
struct ShapeStyle {
    Color light, dark, outline;
    float outlineWidth = 0;
};

/// Tessellation of the rigs' art: capsules, ellipses, rounded rects and
/// polygons become outlines (closed rings of points, counter-clockwise,
/// local units) which appendRing() turns into an outline fan and a shaded
/// fill fan. Nothing here depends on rigs, so panels and icons can use it.
namespace RigShapes {

/// The two-tone style of a base colour multiplied by `tint`: a lighter and a
/// darker tone of it and a dark ink outline.
ShapeStyle toneOf(Color base, Color tint, float outlineWidth);

/// A rounded limb from `start` along `angleDeg` by `length`, radius `r0` at
/// the start and `r1` at the end.
void capsule(std::vector<Vec2>& ring, Vec2 start, float angleDeg, float length, float r0, float r1);
void ellipse(std::vector<Vec2>& ring, Vec2 center, float angleDeg, Vec2 radii);
/// `size` wide and high around `center`, corners rounded by `radius`.
void roundedRect(std::vector<Vec2>& ring, Vec2 center, float angleDeg, Vec2 size, float radius);

/// Makes `ring` counter-clockwise (rings of any winding are accepted).
void makeCounterClockwise(std::vector<Vec2>& ring);
/// The ring moved outwards by `width` (mitred, sharp corners clipped), for
/// the outline drawn behind a fill. `ring` must be counter-clockwise.
void inflate(std::span<const Vec2> ring, float width, std::vector<Vec2>& out);

/// Appends a flat-coloured triangle fan of a ring mapped by `toWorld`.
void appendFlat(MeshItem& mesh, const Affine& toWorld, std::span<const Vec2> ring, Color color);
/// Appends a fan of a ring shaded from `dark` at its lowest world point to
/// `light` at its highest.
void appendShaded(MeshItem& mesh, const Affine& toWorld, std::span<const Vec2> ring, Color light, Color dark);

/// Appends the outline (when styled) and then the shaded fill of `ring`.
/// The ring must be star-shaped around its centroid; either winding is
/// accepted. Callers drawing the same shape every frame precompute the
/// rings with makeCounterClockwise() and inflate() instead.
void appendRing(MeshItem& mesh, const Affine& toWorld, std::span<const Vec2> ring, const ShapeStyle& style);

}  // namespace RigShapes
}  // namespace engine
