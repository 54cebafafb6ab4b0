#pragma once

#include <algorithm>
#include <cmath>

#include "engine/render/RenderFrame.h"

namespace engine {

/// A colour as four floats 0..1, the form colour arithmetic is done in.
struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;

    static ColorF from(Color c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
    /// Clamps every channel to 0..1 and rounds to the nearest byte.
    Color toBytes() const {
        // Non-negative after the clamp, so adding a half and truncating
        // rounds halves up like lround, at a fraction of its cost.
        auto byte = [](float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
    friend ColorF operator*(ColorF p, ColorF q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    /// The colour `t` of the way from this one to `to`.
    ColorF lerp(ColorF to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    friend bool operator==(ColorF, ColorF) = default;
};

/// Channel-wise product of two byte colours (a tint applied to a vertex).
inline Color multiply(Color c, Color tint) {
    return (ColorF::from(c) * ColorF::from(tint)).toBytes();
}

}  // namespace engine
