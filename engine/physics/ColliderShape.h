#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A collider's area in the world at one moment: an axis-aligned box or a
/// circle, in world units. `half` is the box's half size, or {r, r} for a
/// circle, so `center ± half` is always the bounding box.
struct ColliderShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 half;

    float minX() const { return center.x - half.x; }
    float maxX() const { return center.x + half.x; }

    /// Whether the point lies inside or on the edge.
    bool contains(Vec2 point) const;
    /// Whether the two areas share more than an edge or a point.
    bool overlaps(const ColliderShape& other) const;
};

}  // namespace engine
