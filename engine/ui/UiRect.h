#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned rectangle in canvas pixels (origin top left, y down).
struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    /// The overlap of two rectangles; empty (w or h 0) when they do not meet.
    UiRect intersect(const UiRect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
