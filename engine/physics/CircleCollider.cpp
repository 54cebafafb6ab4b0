/*
 * Gives a circle that stays round under uneven scale: radius 0.5 at scale (2, -3) becomes 1.5.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CircleCollider::shape() const {
    const Placement p = placement();
    const float r = std::abs(radius) * std::max(std::abs(p.scale.x), std::abs(p.scale.y));
    return {ColliderShape::Kind::Circle, p.center, {r, r}};
}

}  // namespace engine
