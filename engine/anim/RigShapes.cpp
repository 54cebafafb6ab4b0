/*
 * Builds closed rings of points for simple shapes and turns rings into coloured triangle fans.
 * capsule(), ellipse() and roundedRect() replace the contents of the ring they are given, and
 * inflate() derives the larger ring for an outline. appendFlat() and appendShaded() both go
 * through appendFan(), which adds to the mesh without touching what it holds, so many shapes can
 * share one MeshItem. appendRing() does the winding, the inflating and both fans in one call. No
 * state is kept between calls.
 */
#include "engine/anim/RigShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::RigShapes {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int arcSteps = 8;  // segments per half circle of a capsule end
constexpr int ellipseSteps = 22;
constexpr int cornerSteps = 4;

Color mix(Color a, Color b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(float(x) + float(y - x) * t + 0.5f); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Color multiply(Color a, Color b) {
    // Adding 127 rounds the division to the nearest value, and 255 leaves the other factor
    // unchanged: (105 * 255 + 127) / 255 is 105.
    auto m = [](uint8_t x, uint8_t y) { return uint8_t((x * y + 127) / 255); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Vec2 rotate(Vec2 p, float cs, float sn) {
    return {p.x * cs - p.y * sn, p.x * sn + p.y * cs};
}

// The shoelace sum, positive for a counter-clockwise ring with y up: (0,0), (1,0), (1,1), (0,1)
// gives 1.
float signedArea(std::span<const Vec2> ring) {
    float area = 0;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        const Vec2 a = ring[i], b = ring[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

}  // namespace

// All three tones keep the alpha of the product, so a fading tint fades fill and outline together.
// A red channel of 105 under a white tint becomes 150 in light, 71 in dark and 42 in the outline.
ShapeStyle toneOf(Color base, Color tint, float outlineWidth) {
    const Color c = multiply(base, tint);
    const Color ink{26, 20, 34, c.a};
    return {mix(c, Color{255, 255, 255, c.a}, 0.3f), mix(c, Color{0, 0, 0, c.a}, 0.32f), mix(c, ink, 0.8f),
            outlineWidth};
}

void capsule(std::vector<Vec2>& ring, Vec2 start, float angleDeg, float length, float r0, float r1) {
    const float a = angleDeg * pi / 180, cs = std::cos(a), sn = std::sin(a);
    ring.clear();
    // The far end's half circle, then the near end's, both counter-clockwise.
    for (int i = 0; i <= arcSteps; ++i) {
        // Both ends of the half circle are included, so each arc has 9 points and the ring 18. The
        // straight sides are the edges that join the arcs.
        const float t = -pi / 2 + pi * float(i) / arcSteps;
        ring.push_back(start + rotate({length + r1 * std::cos(t), r1 * std::sin(t)}, cs, sn));
    }
    for (int i = 0; i <= arcSteps; ++i) {
        const float t = pi / 2 + pi * float(i) / arcSteps;
        ring.push_back(start + rotate({r0 * std::cos(t), r0 * std::sin(t)}, cs, sn));
    }
}

void ellipse(std::vector<Vec2>& ring, Vec2 center, float angleDeg, Vec2 radii) {
    const float a = angleDeg * pi / 180, cs = std::cos(a), sn = std::sin(a);
    ring.clear();
    for (int i = 0; i < ellipseSteps; ++i) {
        const float t = 2 * pi * float(i) / ellipseSteps;
        ring.push_back(center + rotate({radii.x * std::cos(t), radii.y * std::sin(t)}, cs, sn));
    }
}

void roundedRect(std::vector<Vec2>& ring, Vec2 center, float angleDeg, Vec2 size, float radius) {
    const float a = angleDeg * pi / 180, cs = std::cos(a), sn = std::sin(a);
    const float hx = size.x / 2, hy = size.y / 2;
    // A radius above half the shorter side would make the corner arcs overlap: a 10 by 4 rect
    // limits a radius of 3 to 2.
    const float r = std::clamp(radius, 0.f, std::min(hx, hy));
    const Vec2 corners[4] = {{hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}, {hx - r, -hy + r}};
    ring.clear();
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= cornerSteps; ++i) {
            const float t = pi / 2 * (float(c) + float(i) / cornerSteps);
            ring.push_back(center + rotate(corners[c] + Vec2{r * std::cos(t), r * std::sin(t)}, cs, sn));
            // With no radius the arc's points coincide. One is kept, since repeated points form
            // edges of zero length, which have no normal in inflate().
            if (r == 0) break;
        }
    }
}

void makeCounterClockwise(std::vector<Vec2>& ring) {
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
}

// The output must not share storage with the ring, because neighbouring points are still read
// after earlier results are written.
void inflate(std::span<const Vec2> ring, float w, std::vector<Vec2>& out) {
    const size_t n = ring.size();
    out.resize(n);
    // Points outwards for a counter-clockwise ring: the edge from (0,0) to (1,0) gives (0,-1).
    auto normal = [](Vec2 a, Vec2 b) {
        const Vec2 d = b - a;
        const float len = d.length();
        return len > 0 ? Vec2{d.y / len, -d.x / len} : Vec2{};
    };
    for (size_t i = 0; i < n; ++i) {
        const Vec2 cur = ring[i];
        const Vec2 n1 = normal(ring[(i + n - 1) % n], cur), n2 = normal(cur, ring[(i + 1) % n]);
        const Vec2 m = n1 + n2;
        const float len = m.length();
        // The normals cancel where the ring folds straight back, which leaves no mitre direction
        // to normalise.
        if (len < 1e-5f) {
            out[i] = cur + n1 * w;
            continue;
        }
        const Vec2 unit = m * (1 / len);
        // Moving the corner by w / cosHalf shifts both edges by w, about 1.41 w at a right angle.
        // The lower bound of 0.5 limits the move to 2 w at sharp corners.
        const float cosHalf = std::max(unit.x * n1.x + unit.y * n1.y, 0.5f);
        out[i] = cur + unit * (w / cosHalf);
    }
}

namespace {

/// Maps the ring to world space and appends it as a fan around its centroid,
/// each vertex coloured by `colorAt(world y, lowest y, highest y)`.
template <class ColorAt>
void appendFan(MeshItem& mesh, const Affine& toWorld, std::span<const Vec2> ring, ColorAt colorAt) {
    const size_t n = ring.size();
    if (n < 3) return;
    const auto base = uint32_t(mesh.vertices.size());
    mesh.vertices.resize(mesh.vertices.size() + n + 1);
    // Taken after the resize, which may move the array.
    Vertex* v = &mesh.vertices[base];
    Vec2 center;
    float low = INFINITY, high = -INFINITY;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 w = toWorld.apply(ring[i]);
        v[i + 1].position = w;
        center = center + w;
        low = std::min(low, w.y);
        high = std::max(high, w.y);
    }
    v[0].position = center * (1.f / float(n));
    // A second pass, because the lowest and highest y are known only after all points are mapped.
    for (size_t i = 0; i <= n; ++i) v[i].color = colorAt(v[i].position.y, low, high);
    const size_t first = mesh.indices.size();
    mesh.indices.resize(first + 3 * n);
    uint32_t* idx = &mesh.indices[first];
    const auto last = uint32_t(n) - 1;
    for (uint32_t i = 0; i < last; ++i, idx += 3) {
        idx[0] = base;
        idx[1] = base + 1 + i;
        idx[2] = base + 2 + i;
    }
    // The last triangle returns to the first ring point. Four points at base 10 give 10 11 12, 10
    // 12 13, 10 13 14 and 10 14 11.
    idx[0] = base;
    idx[1] = base + 1 + last;
    idx[2] = base + 1;
}

}  // namespace

void appendFlat(MeshItem& mesh, const Affine& toWorld, std::span<const Vec2> ring, Color color) {
    appendFan(mesh, toWorld, ring, [color](float, float, float) { return color; });
}

void appendShaded(MeshItem& mesh, const Affine& toWorld, std::span<const Vec2> ring, Color light,
                  Color dark) {
    // The half makes the later cast to uint8_t round to nearest.
    const float from[4] = {float(dark.r) + 0.5f, float(dark.g) + 0.5f, float(dark.b) + 0.5f,
                           float(dark.a) + 0.5f};
    const float step[4] = {float(light.r - dark.r), float(light.g - dark.g), float(light.b - dark.b),
                           float(light.a - dark.a)};
    appendFan(mesh, toWorld, ring, [&](float y, float low, float high) {
        // A ring with no height takes the middle tone, which avoids dividing by zero.
        const float t = high > low ? (y - low) / (high - low) : 0.5f;
        return Color{uint8_t(from[0] + step[0] * t), uint8_t(from[1] + step[1] * t),
                     uint8_t(from[2] + step[2] * t), uint8_t(from[3] + step[3] * t)};
    });
}

void appendRing(MeshItem& mesh, const Affine& toWorld, std::span<const Vec2> ring, const ShapeStyle& style) {
    std::vector<Vec2> ccw(ring.begin(), ring.end()), outer;
    makeCounterClockwise(ccw);
    if (style.outlineWidth > 0 && style.outline.a > 0) {
        inflate(ccw, style.outlineWidth, outer);
        appendFlat(mesh, toWorld, outer, style.outline);
    }
    appendShaded(mesh, toWorld, ccw, style.light, style.dark);
}

}  // namespace engine::RigShapes
