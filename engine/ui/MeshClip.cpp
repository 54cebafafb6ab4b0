/*
 * Cuts triangle lists in place, three vertices per triangle. halfPlane does the cutting;
 * horizontal is one such cut, and radial is two, whose overlap is the slice. Since an overlap of
 * half planes is convex, radial splits wider slices and joins the results, so the triangle order
 * can change.
 */
#include "engine/ui/MeshClip.h"

#include <cmath>

#include "engine/ui/UiShapes.h"

namespace engine::mesh_clip {

namespace {

// The bytes widen to int before y - x, so a falling channel gives a negative difference instead of
// wrapping.
Vertex between(const Vertex& a, const Vertex& b, float t) {
    auto ch = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {a.position + (b.position - a.position) * t,
            {ch(a.color.r, b.color.r), ch(a.color.g, b.color.g), ch(a.color.b, b.color.b),
             ch(a.color.a, b.color.a)}};
}

float side(Vec2 p, Vec2 origin, Vec2 normal) {
    return (p.x - origin.x) * normal.x + (p.y - origin.y) * normal.y;
}

}  // namespace

void halfPlane(std::vector<Vertex>& tris, Vec2 origin, Vec2 normal) {
    std::vector<Vertex> out;
    out.reserve(tris.size());
    // Four corners are enough: one straight cut through a triangle leaves at most a quad.
    Vertex poly[4];
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        int n = 0;
        for (int e = 0; e < 3; ++e) {
            const Vertex& a = tris[i + e];
            const Vertex& b = tris[i + (e + 1) % 3];
            float da = side(a.position, origin, normal), db = side(b.position, origin, normal);
            if (da >= 0) poly[n++] = a;
            // The ends lie on different sides, so da - db cannot be 0. With da = 3 and db = -1 the
            // cut is at t = 0.75.
            if ((da >= 0) != (db >= 0)) poly[n++] = between(a, b, da / (da - db));
        }
        for (int k = 1; k + 1 < n; ++k) out.insert(out.end(), {poly[0], poly[k], poly[k + 1]});
    }
    tris.swap(out);
}

void horizontal(std::vector<Vertex>& tris, float limit, bool keepLeft) {
    halfPlane(tris, {limit, 0}, {keepLeft ? -1.f : 1.f, 0});
}

void radial(std::vector<Vertex>& tris, Vec2 center, float fromDeg, float sweepDeg) {
    // Turns an anticlockwise sweep into the same clockwise slice: from 90 by -30 becomes from 60
    // by 30.
    if (sweepDeg < 0) fromDeg += sweepDeg, sweepDeg = -sweepDeg;
    if (sweepDeg >= 360) return;
    if (sweepDeg <= 0) return tris.clear();
    if (sweepDeg > 180) {
        // A slice wider than a half-turn is not convex: cut it as two halves.
        std::vector<Vertex> rest = tris;
        // A sweep of 270 from 0 becomes 0 to 180 plus 180 to 270. At exactly 180 both cuts below
        // use the same normal, so the recursion ends there.
        radial(tris, center, fromDeg, 180);
        radial(rest, center, fromDeg + 180, sweepDeg - 180);
        tris.insert(tris.end(), rest.begin(), rest.end());
        return;
    }
    // Clockwise of the start ray and anticlockwise of the end ray.
    halfPlane(tris, center, ui_shapes::direction(fromDeg + 90));
    halfPlane(tris, center, ui_shapes::direction(fromDeg + sweepDeg - 90));
}

}  // namespace engine::mesh_clip
