/*
 * Builds flat shapes as triangle lists, appending three vertices per triangle to the caller's
 * vector. Curves are first sampled into points, more of them for larger radii, and then filled as
 * a fan around a centre or as a band between two outlines. Angles are in degrees from straight up,
 * clockwise on screen, because y points down.
 */
#include "engine/ui/UiShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui_shapes {

namespace {

// Bytes are promoted to int before subtracting, so fading to a smaller value works. From 10 to 20
// at 0.25 gives 12.5, and the added half turns the cut into rounding: 13.
Color mix(Color a, Color b, float t) {
    auto ch = [t](uint8_t x, uint8_t y) {
        return uint8_t(x + (y - x) * std::clamp(t, 0.f, 1.f) + 0.5f);  // never negative: rounds like lround
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// Grows with the square root of the radius: radius 16 gives 10 segments for a full turn and 3 for
// a quarter (2.5 rounded up).
int segmentsFor(float radius, float sweepDeg) {
    return std::clamp(int(std::ceil(std::sqrt(std::max(radius, 1.f)) * 2.5f * sweepDeg / 360.f)), 2, 64);
}

/// The outline of a rounded rectangle, clockwise on screen.
/// `n` segments per corner (0: square corners); the same n for an outline and
/// its inset keeps their points paired for a border band.
std::vector<Vec2> roundedOutline(const UiRect& r, float radius, int n) {
    // A 100 by 40 rectangle allows at most 20, where the corners of the short side meet in a half
    // circle.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    std::vector<Vec2> pts;
    const Vec2 corners[4] = {{r.right() - radius, r.y + radius},
                             {r.right() - radius, r.bottom() - radius},
                             {r.x + radius, r.bottom() - radius},
                             {r.x + radius, r.y + radius}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= n; ++i) {
            // Corner c sweeps the quarter turn from 90 * c, starting at the top right. For a
            // square corner the radius is 0, so the angle has no effect and one point is enough.
            float deg = 90.f * c + (n ? 90.f * i / n : 45.f);
            pts.push_back(corners[c] + direction(deg) * radius);
            if (!n) break;
        }
    return pts;
}

// Expects an outline whose points can all be reached in a straight line from the centre of `r`.
// Colour follows height within `r`, and the modulo joins the last point to the first; a flat `r`
// takes the top colour instead of dividing by zero.
void fan(std::vector<Vertex>& out, const std::vector<Vec2>& pts, const UiRect& r, Color top, Color bottom) {
    auto at = [&](Vec2 p) { return Vertex{p, mix(top, bottom, r.h > 0 ? (p.y - r.y) / r.h : 0)}; };
    Vec2 c = r.center();
    for (size_t i = 0; i < pts.size(); ++i) {
        out.push_back(at(c));
        out.push_back(at(pts[i]));
        out.push_back(at(pts[(i + 1) % pts.size()]));
    }
}

// Indexes `inner` with the positions of `outer`, so both must have the same number of points, in
// the same order.
void band(std::vector<Vertex>& out, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner,
          Color color) {
    for (size_t i = 0; i < outer.size(); ++i) {
        size_t j = (i + 1) % outer.size();
        out.insert(out.end(), {{outer[i], color},
                               {outer[j], color},
                               {inner[j], color},
                               {inner[j], color},
                               {inner[i], color},
                               {outer[i], color}});
    }
}

/// `n` segments (0: as many as the radius needs to look round).
std::vector<Vec2> arc(Vec2 c, float radius, float fromDeg, float sweepDeg, int n = 0) {
    if (n <= 0) n = segmentsFor(radius, std::abs(sweepDeg));
    std::vector<Vec2> pts;
    for (int i = 0; i <= n; ++i) pts.push_back(c + direction(fromDeg + sweepDeg * i / n) * radius);
    return pts;
}

}  // namespace

// 0 gives (0, -1), up; 90 gives (1, 0), right.
Vec2 direction(float deg) {
    float rad = deg * std::numbers::pi_v<float> / 180.f;
    return {std::sin(rad), -std::cos(rad)};
}

void quad(std::vector<Vertex>& out, const UiRect& r, Color top, Color bottom) {
    Vertex tl{{r.x, r.y}, top}, tr{{r.right(), r.y}, top};
    Vertex br{{r.right(), r.bottom()}, bottom}, bl{{r.x, r.bottom()}, bottom};
    out.insert(out.end(), {tl, tr, br, br, bl, tl});
}

void roundedRect(std::vector<Vertex>& out, const UiRect& r, float radius, Color top, Color bottom,
                 float border, Color borderColor) {
    if (r.w <= 0 || r.h <= 0) return;
    int n = radius > 0 ? segmentsFor(radius, 90) : 0;
    auto outer = roundedOutline(r, radius, n);
    // At half the shorter side the inset shrinks to a line and the band covers the whole shape.
    border = std::clamp(border, 0.f, std::min(r.w, r.h) * 0.5f);
    if (border <= 0) return fan(out, outer, r, top, bottom);
    UiRect in{r.x + border, r.y + border, r.w - 2 * border, r.h - 2 * border};
    // Radius 10 with border 4 leaves an inner radius of 6, so the band keeps its width round the
    // corner. If the border reaches the radius, each inner corner is n + 1 equal points, which
    // still pair with the outer ones.
    auto inner = roundedOutline(in, std::max(0.f, radius - border), n);
    band(out, outer, inner, borderColor);
    fan(out, inner, in, top, bottom);
}

void circle(std::vector<Vertex>& out, Vec2 center, float radius, Color color) {
    pie(out, center, radius, 0, 360, color);
}

void ring(std::vector<Vertex>& out, Vec2 center, float outer, float inner, Color color) {
    // Both edges get the outer edge's segment count: the band pairs their
    // points one to one.
    const int n = segmentsFor(outer, 360);
    auto o = arc(center, outer, 0, 360, n), i = arc(center, inner, 0, 360, n);
    // A full turn ends on its starting point; band closes the loop itself, so the repeat would
    // only add an empty quad.
    o.pop_back(), i.pop_back();
    band(out, o, i, color);
}

void pie(std::vector<Vertex>& out, Vec2 center, float radius, float fromDeg, float sweepDeg, Color color) {
    if (radius <= 0 || sweepDeg == 0) return;
    auto pts = arc(center, radius, fromDeg, sweepDeg);
    // Stops one short of the end and does not wrap, so a partial pie stays open. A negative sweep
    // runs anticlockwise.
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        out.insert(out.end(), {{center, color}, {pts[i], color}, {pts[i + 1], color}});
}

void line(std::vector<Vertex>& out, Vec2 a, Vec2 b, float width, Color color) {
    Vec2 d = b - a;
    float len = d.length();
    if (len <= 0) return;
    Vec2 n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
    // Extends both ends by half the width: from (0, 0) to (10, 0) at width 4 the quad spans x -2
    // to 12 and y -2 to 2.
    Vec2 e = d * (width * 0.5f / len);
    Vec2 p0 = a - e + n, p1 = b + e + n, p2 = b + e - n, p3 = a - e - n;
    out.insert(out.end(), {{p0, color}, {p1, color}, {p2, color}, {p2, color}, {p3, color}, {p0, color}});
}

float area(const std::vector<Vertex>& tris) {
    float sum = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vec2 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        // The absolute value makes winding irrelevant, and overlapping triangles are counted each
        // time.
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

}  // namespace engine::ui_shapes
