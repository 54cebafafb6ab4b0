/*
 * Gives the box in world units; the absolute values keep half sizes from going negative when
 * mirrored.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

ColliderShape BoxCollider::shape() const {
    const Placement p = placement();
    return {ColliderShape::Kind::Box,
            p.center,
            {std::abs(size.x * p.scale.x) / 2, std::abs(size.y * p.scale.y) / 2}};
}

}  // namespace engine
