#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {

/// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty). Bones chain
/// these from the rig root; the skeleton component puts the object's
/// placement (position, mirroring, scale) in front.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Translate · rotate (degrees, counter-clockwise) · scale.
    static Affine make(Vec2 at, float rotationDeg, float sx = 1, float sy = 1) {
        const float r = rotationDeg * std::numbers::pi_v<float> / 180.f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, at.x, at.y};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// `p * q` maps through q first, then p.
    friend Affine operator*(const Affine& p, const Affine& q) {
        return {p.a * q.a + p.c * q.b, p.b * q.a + p.d * q.b,          p.a * q.c + p.c * q.d,
                p.b * q.c + p.d * q.d, p.a * q.tx + p.c * q.ty + p.tx, p.b * q.tx + p.d * q.ty + p.ty};
    }
};

}  // namespace engine
