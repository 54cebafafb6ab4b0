/*
 * Tests world areas against points and against each other, picking the overlap test by the two
 * kinds. Overlap uses strict comparisons, whereas contains() accepts the edge.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float squared(float v) {
    return v * v;
}

bool boxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    // Half widths of 1 at x 0 and 2 only touch: 2 < 2 is false.
    return std::abs(a.center.x - b.center.x) < a.half.x + b.half.x &&
           std::abs(a.center.y - b.center.y) < a.half.y + b.half.y;
}

bool circlesOverlap(const ColliderShape& a, const ColliderShape& b) {
    // Comparing squares avoids a square root: radii 1 and 2 at distance 2.5 give 6.25 < 9, an
    // overlap.
    return squared(a.center.x - b.center.x) + squared(a.center.y - b.center.y) < squared(a.half.x + b.half.x);
}

// The point of the box nearest the circle's centre decides.
bool boxCircleOverlap(const ColliderShape& box, const ColliderShape& circle) {
    // A centre inside the box is left unchanged by the clamp, so its distance is 0.
    const float nx = std::clamp(circle.center.x, box.center.x - box.half.x, box.center.x + box.half.x);
    const float ny = std::clamp(circle.center.y, box.center.y - box.half.y, box.center.y + box.half.y);
    return squared(circle.center.x - nx) + squared(circle.center.y - ny) < squared(circle.half.x);
}

}  // namespace

bool ColliderShape::contains(Vec2 point) const {
    if (kind == Kind::Circle)
        return squared(point.x - center.x) + squared(point.y - center.y) <= squared(half.x);
    return std::abs(point.x - center.x) <= half.x && std::abs(point.y - center.y) <= half.y;
}

bool ColliderShape::overlaps(const ColliderShape& other) const {
    if (kind == Kind::Box && other.kind == Kind::Box) return boxesOverlap(*this, other);
    if (kind == Kind::Circle && other.kind == Kind::Circle) return circlesOverlap(*this, other);
    // One of each kind remains here; the box must be passed first.
    return kind == Kind::Box ? boxCircleOverlap(*this, other) : boxCircleOverlap(other, *this);
}

}  // namespace engine
