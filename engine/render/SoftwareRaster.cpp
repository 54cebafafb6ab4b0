#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/MeshFans.h"

namespace engine {
namespace {

inline uint32_t pack(int r, int g, int b) {
    // Channels must already be 0..255, or they spill into their neighbours. The stored alpha is
    // fixed at 255.
    return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// dst = src·a + dst·(1−a), all channels 0..255, alpha 0..255, each rounded
// as (src·a + dst·(255−a) + 127) / 255. Red and blue are worked out side by
// side in one word, 16 bits each, where no sum can reach the other's bits;
// v / 255 is (v + 1 + v / 256) / 256 for every v below 65535.
inline uint32_t blend(uint32_t dst, int r, int g, int b, int a) {
    const auto alpha = static_cast<uint32_t>(a), rest = 255 - alpha;
    uint32_t redBlue = (dst & 0x00FF00FFu) * rest + ((uint32_t(r) << 16) | uint32_t(b)) * alpha + 0x007F007Fu;
    uint32_t green = ((dst >> 8) & 0xFFu) * rest + uint32_t(g) * alpha + 127;
    redBlue = ((redBlue + 0x00010001u + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    green = (green + 1 + (green >> 8)) >> 8;
    return 0xFF000000u | redBlue | (green << 8);
}

// static_cast<int>(std::ceil(v)), without the library call the baseline
// instruction set needs for it: a float this large is whole already.
inline int ceilToInt(float v) {
    if (!(std::abs(v) < 8388608.f)) return static_cast<int>(std::ceil(v));
    const int whole = static_cast<int>(v);  // towards zero
    return whole + (static_cast<float>(whole) < v);
}

/// How far (in colour levels) a fan's vertex may lie off the colour plane it
/// is drawn with: its colour was rounded to a whole level, as were the three
/// the plane is taken from.
constexpr float planeTolerance = 2.5f;

inline int toFixed(float v) {
    return static_cast<int>(v * 65536.0f);
}

}  // namespace

SoftwareRaster::Clip SoftwareRaster::Clip::intersect(const Clip& o) const {
    Clip c{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1), stripe, stripes};
    // Clips that do not meet would end before they start: 0..10 with 20..30 gives 20..10, which is
    // raised to the empty 20..20.
    c.x1 = std::max(c.x1, c.x0);
    c.y1 = std::max(c.y1, c.y0);
    return c;
}

SoftwareRaster::Clip SoftwareRaster::Clip::unite(const Clip& o) const {
    // An empty clip is left out, so its coordinates cannot stretch the result.
    if (o.empty()) return *this;
    if (empty()) return {o.x0, o.y0, o.x1, o.y1, stripe, stripes};
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1), stripe, stripes};
}

int SoftwareRaster::Clip::firstRow(int y) const {
    if (stripes <= 1) return y;
    // Expects y >= 0. For stripe 1 of 4 and y = 70, the row lies in block 4, owned by stripe 0;
    // one block ahead starts at (4 + 1) * 16 = 80. The result can lie past the clip's end, so
    // callers still compare it with y1.
    const int own = (y / stripeRows) % stripes;
    if (own == stripe) return y;
    const int ahead = (stripe - own + stripes) % stripes;
    return (y / stripeRows + ahead) * stripeRows;
}

int SoftwareRaster::Clip::nextRow(int y) const {
    ++y;
    // Leaving a stripe jumps over those of the other threads: with 4 stripes, row 15 is followed
    // by 16 + 3 * 16 = 64.
    if (stripes <= 1 || y % stripeRows != 0) return y;
    return y + (stripes - 1) * stripeRows;
}

void SoftwareRaster::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * height_, 0xFF000000u);
}

void SoftwareRaster::clear(Color c) {
    std::fill(pixels_.begin(), pixels_.end(), pack(c.r, c.g, c.b));
}

void SoftwareRaster::clear(const Clip& clip, Color c) {
    const Clip inside = clip.intersect(bounds());
    if (inside.empty()) return;
    const uint32_t value = pack(c.r, c.g, c.b);
    for (int y = inside.firstRow(inside.y0); y < inside.y1; y = inside.nextRow(y)) {
        uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        std::fill(row + inside.x0, row + inside.x1, value);
    }
}

// Fills the pixels of row y whose centres lie in [xl, xr) with one colour.
void SoftwareRaster::flatSpan(const Clip& area, int y, float xl, float xr, Color color) {
    const int x0 = std::max(area.x0, ceilToInt(xl - 0.5f));
    const int x1 = std::min(area.x1, ceilToInt(xr - 0.5f));
    if (x0 >= x1) return;
    uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
    if (color.a == 255) {
        std::fill(row + x0, row + x1, pack(color.r, color.g, color.b));
    } else if (color.a > 0) {
        for (int x = x0; x < x1; ++x) row[x] = blend(row[x], color.r, color.g, color.b, color.a);
    }
}

// Fills the pixels of row y whose centres lie in [xl, xr), with colour
// channels starting at cl (at x = xl) and changing by the shading's steps
// per pixel. Channels step in 16.16 fixed point: no float conversion per pixel.
void SoftwareRaster::span(const Clip& area, int y, float xl, float xr, const float* cl,
                          const Shading& shading) {
    const int first = ceilToInt(xl - 0.5f);
    const int x0 = std::max(area.x0, first);
    const int x1 = std::min(area.x1, ceilToInt(xr - 0.5f));
    if (x0 >= x1) return;
    // The colours start at the span's own first pixel and step from there
    // in whole fixed-point steps, so a pixel gets the same colour whichever
    // part of the canvas is being drawn again.
    const float step = (first + 0.5f) - xl;
    uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
    const int d[4] = {shading.step[0], shading.step[1], shading.step[2],
                      shading.step[3]};  // kept in registers
    int c[4];
    for (int k = 0; k < 4; ++k) {
        const int64_t start = toFixed(std::clamp(cl[k] + shading.dcdx[k] * step, 0.f, 255.f) + 0.5f);
        c[k] = static_cast<int>(
            std::clamp<int64_t>(start + int64_t{d[k]} * (x0 - first), INT32_MIN / 2, INT32_MAX / 2));
    }
    auto channel = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v >> 16, 0, 255)); };
    // Each channel changes linearly along the span and clamping keeps the
    // order, so a span whose channels end on the levels they start with
    // (a long row of a gently shaded panel) is one colour throughout.
    bool flat = true, inRange = true;
    for (int k = 0; k < 4; ++k) {
        const int64_t end = c[k] + int64_t{d[k]} * (x1 - 1 - x0);
        flat = flat && channel(c[k]) == channel(end);
        inRange = inRange && c[k] >= 0 && end >= 0 && c[k] < (256 << 16) && end < (256 << 16);
    }
    if (flat) {
        const int r = channel(c[0]), g = channel(c[1]), b = channel(c[2]), a = channel(c[3]);
        if (a >= 255) {
            std::fill(row + x0, row + x1, pack(r, g, b));
        } else if (a > 0) {
            for (int x = x0; x < x1; ++x) row[x] = blend(row[x], r, g, b, a);
        }
        return;
    }
    if (inRange && d[3] == 0) {  // one alpha, and no level to clamp
        const int a = channel(c[3]);
        if (a >= 255) {
            for (int x = x0; x < x1; ++x) {
                row[x] = pack(c[0] >> 16, c[1] >> 16, c[2] >> 16);
                c[0] += d[0], c[1] += d[1], c[2] += d[2];
            }
        } else if (a > 0) {
            for (int x = x0; x < x1; ++x) {
                row[x] = blend(row[x], c[0] >> 16, c[1] >> 16, c[2] >> 16, a);
                c[0] += d[0], c[1] += d[1], c[2] += d[2];
            }
        }
        return;
    }
    for (int x = x0; x < x1; ++x) {
        const int r = channel(c[0]), g = channel(c[1]), b = channel(c[2]), a = channel(c[3]);
        row[x] = a >= 255 ? pack(r, g, b) : blend(row[x], r, g, b, a);
        c[0] += d[0], c[1] += d[1], c[2] += d[2], c[3] += d[3];
    }
}

void SoftwareRaster::triangle(const Clip& clip, Vertex a, Vertex b, Vertex c) {
    const Clip area = clip.intersect(bounds());
    if (a.color.a == 0 && b.color.a == 0 && c.color.a == 0) return;
    // Most triangles are small: rejecting those without a row of this clip
    // before any set-up keeps the threads that share a frame from each
    // paying for every triangle.
    const float top = std::min({a.position.y, b.position.y, c.position.y});
    const float bottom = std::max({a.position.y, b.position.y, c.position.y});
    const int firstY = std::max(area.y0, ceilToInt(top - 0.5f));
    const int endY = std::min(area.y1, ceilToInt(bottom - 0.5f));
    if (area.firstRow(firstY) >= endY) return;
    const float doubled = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                          (c.position.x - a.position.x) * (b.position.y - a.position.y);
    if (std::abs(doubled) < 1e-6f) return;
    // Colour gradients across the plane of the triangle, per pixel in x and y.
    const float col[3][4] = {{float(a.color.r), float(a.color.g), float(a.color.b), float(a.color.a)},
                             {float(b.color.r), float(b.color.g), float(b.color.b), float(b.color.a)},
                             {float(c.color.r), float(c.color.g), float(c.color.b), float(c.color.a)}};
    Shading shading;
    float dcdy[4];
    const float inv = 1.0f / doubled;
    for (int k = 0; k < 4; ++k) {
        const float d1 = col[1][k] - col[0][k], d2 = col[2][k] - col[0][k];
        shading.dcdx[k] = (d1 * (c.position.y - a.position.y) - d2 * (b.position.y - a.position.y)) * inv;
        dcdy[k] = (d2 * (b.position.x - a.position.x) - d1 * (c.position.x - a.position.x)) * inv;
        shading.step[k] = toFixed(shading.dcdx[k]);
    }
    // A triangle of one colour (an outline) has that colour at every pixel.
    const bool flat = a.color == b.color && a.color == c.color;
    // Rows from top to bottom between the highest and the lowest vertex;
    // the long edge runs from the top vertex to the bottom one.
    Vec2 p[3] = {a.position, b.position, c.position};
    std::sort(p, p + 3, [](Vec2 u, Vec2 v) { return u.y < v.y; });
    const int y0 = std::max(area.y0, ceilToInt(p[0].y - 0.5f));
    const int y1 = std::min(area.y1, ceilToInt(p[2].y - 0.5f));
    if (y0 >= y1) return;
    auto slope = [](Vec2 u, Vec2 v) { return v.y > u.y ? (v.x - u.x) / (v.y - u.y) : 0.f; };
    const float sLong = slope(p[0], p[2]), sTop = slope(p[0], p[1]), sBottom = slope(p[1], p[2]);
    const float ax = a.position.x, ay = a.position.y;
    for (int y = area.firstRow(y0); y < y1; y = area.nextRow(y)) {
        const float yc = y + 0.5f;
        float xl = p[0].x + sLong * (yc - p[0].y);
        float xr = yc < p[1].y ? p[0].x + sTop * (yc - p[0].y) : p[1].x + sBottom * (yc - p[1].y);
        if (xl > xr) std::swap(xl, xr);
        if (flat) {
            flatSpan(area, y, xl, xr, a.color);
            continue;
        }
        float cl[4];
        for (int k = 0; k < 4; ++k) cl[k] = col[0][k] + shading.dcdx[k] * (xl - ax) + dcdy[k] * (yc - ay);
        span(area, y, xl, xr, cl, shading);
    }
}

void SoftwareRaster::mesh(const Clip& clip, const DrawItem& item, const RenderFrame& frame) {
    const auto& m = item.mesh;
    auto at = [&](uint32_t i) {
        Vertex v = m.vertices[i];
        if (item.space == Space::World)
            v.position =
                Camera::worldToCanvas(frame.camera, v.position, frame.canvasWidth, frame.canvasHeight);
        return v;
    };
    auto draw = [&](size_t t) {
        const uint32_t a = cornerOf(m, t, 0), b = cornerOf(m, t, 1), c = cornerOf(m, t, 2);
        if (a < m.vertices.size() && b < m.vertices.size() && c < m.vertices.size())
            triangle(clip, at(a), at(b), at(c));
    };
    // A shape's or a panel's fan is drawn as the convex polygon it tiles:
    // one span a row instead of one for each of its thin triangles.
    thread_local std::vector<Vertex> ring;
    const size_t triangles = (m.indices.empty() ? m.vertices.size() : m.indices.size()) / 3;
    for (size_t t = 0; t < triangles;) {
        const size_t fan = closedFanLength(m, t);
        if (fan == 0) {
            draw(t++);
            continue;
        }
        ring.clear();
        for (size_t k = 0; k < fan; ++k) ring.push_back(at(cornerOf(m, t + k, 1)));
        const Vertex centre = at(cornerOf(m, t, 0));
        if (!convexAround(centre.position, ring) || !convexPolygon(clip, centre, ring)) {
            for (size_t k = 0; k < fan; ++k) draw(t + k);
        }
        t += fan;
    }
}

bool SoftwareRaster::convexPolygon(const Clip& clip, const Vertex& centre, const std::vector<Vertex>& ring) {
    const Clip area = clip.intersect(bounds());
    float top = centre.position.y, bottom = top;
    bool flat = true;
    for (const Vertex& v : ring) {
        top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
        flat = flat && v.color == centre.color;
    }
    const int y0 = std::max(area.y0, ceilToInt(top - 0.5f)), y1 = std::min(area.y1, ceilToInt(bottom - 0.5f));
    if (area.firstRow(y0) >= y1) return true;
    const Shading shading = flat ? Shading{} : shadingOf(centre, ring);
    if (!flat && !onPlane(shading, centre, ring)) return false;
    // Each row's ends: where its pixel centres' line meets the edges, worked
    // out as the triangles of the fan would (from an edge's upper end), so
    // the polygon covers the pixels they cover.
    thread_local std::vector<float> left, right;
    left.assign(static_cast<size_t>(y1 - y0), INFINITY);
    right.assign(static_cast<size_t>(y1 - y0), -INFINITY);
    for (size_t i = 0; i < ring.size(); ++i) {
        Vec2 u = ring[i].position, v = ring[(i + 1) % ring.size()].position;
        if (u.y > v.y) std::swap(u, v);
        if (!(v.y > u.y)) continue;
        const float slope = (v.x - u.x) / (v.y - u.y);
        const int from = std::max(y0, ceilToInt(u.y - 0.5f)), to = std::min(y1, ceilToInt(v.y - 0.5f));
        for (int y = from; y < to; ++y) {
            const float x = u.x + slope * (y + 0.5f - u.y);
            const auto row = static_cast<size_t>(y - y0);
            left[row] = std::min(left[row], x), right[row] = std::max(right[row], x);
        }
    }
    for (int y = area.firstRow(y0); y < y1; y = area.nextRow(y)) {
        const float xl = left[static_cast<size_t>(y - y0)], xr = right[static_cast<size_t>(y - y0)];
        if (!(xl < xr)) continue;
        if (flat) {
            flatSpan(area, y, xl, xr, centre.color);
            continue;
        }
        const float yc = y + 0.5f;
        float cl[4];
        for (int k = 0; k < 4; ++k)
            cl[k] = shading.colour[k] + shading.dcdx[k] * (xl - centre.position.x) +
                    shading.dcdy[k] * (yc - centre.position.y);
        span(area, y, xl, xr, cl, shading);
    }
    return true;
}

// The colour plane through the centre and the two ring points farthest
// apart from it and from each other.
SoftwareRaster::Shading SoftwareRaster::shadingOf(const Vertex& centre, const std::vector<Vertex>& ring) {
    const Vec2 c = centre.position;
    size_t far = 0;
    auto distance = [c](Vec2 p) { return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y); };
    for (size_t i = 1; i < ring.size(); ++i)
        if (distance(ring[i].position) > distance(ring[far].position)) far = i;
    const Vec2 a = ring[far].position;
    auto spread = [&](Vec2 p) { return std::abs((a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x)); };
    size_t wide = far == 0 ? 1 : 0;
    for (size_t i = 0; i < ring.size(); ++i)
        if (spread(ring[i].position) > spread(ring[wide].position)) wide = i;
    const Vec2 b = ring[wide].position;
    const float doubled = (a.x - c.x) * (b.y - c.y) - (b.x - c.x) * (a.y - c.y);
    const float inv = 1.0f / doubled;
    const Color ca = ring[far].color, cb = ring[wide].color, cc = centre.color;
    const float from[4] = {float(cc.r), float(cc.g), float(cc.b), float(cc.a)};
    const float toA[4] = {float(ca.r), float(ca.g), float(ca.b), float(ca.a)};
    const float toB[4] = {float(cb.r), float(cb.g), float(cb.b), float(cb.a)};
    Shading shading;
    for (int k = 0; k < 4; ++k) {
        const float d1 = toA[k] - from[k], d2 = toB[k] - from[k];
        shading.colour[k] = from[k];
        shading.dcdx[k] = (d1 * (b.y - c.y) - d2 * (a.y - c.y)) * inv;
        shading.dcdy[k] = (d2 * (a.x - c.x) - d1 * (b.x - c.x)) * inv;
        shading.step[k] = toFixed(shading.dcdx[k]);
    }
    return shading;
}

// Whether every ring point's colour lies on the plane, but for the rounding
// of colours to whole levels: a shape shaded from top to bottom does, a glow
// bright at its centre does not.
bool SoftwareRaster::onPlane(const Shading& shading, const Vertex& centre, const std::vector<Vertex>& ring) {
    for (const Vertex& v : ring) {
        const float dx = v.position.x - centre.position.x, dy = v.position.y - centre.position.y;
        const float channel[4] = {float(v.color.r), float(v.color.g), float(v.color.b), float(v.color.a)};
        for (int k = 0; k < 4; ++k)
            if (!(std::abs(shading.colour[k] + shading.dcdx[k] * dx + shading.dcdy[k] * dy - channel[k]) <=
                  planeTolerance))
                return false;
    }
    return true;
}

void SoftwareRaster::blendImage(const Clip& clip, const uint32_t* src, int pitch, int x, int y, int w, int h,
                                Color tint) {
    const Clip area = clip.intersect(bounds());
    const int x0 = std::max(area.x0, x), x1 = std::min(area.x1, x + w);
    const int y0 = std::max(area.y0, y), y1 = std::min(area.y1, y + h);
    // Most text is white: its runs' own colours then need no tinting.
    const bool white = tint == Color{255, 255, 255, 255};
    for (int py = area.firstRow(y0); py < y1; py = area.nextRow(py)) {
        const uint32_t* s = src + static_cast<size_t>(py - y) * pitch;
        uint32_t* row = pixels_.data() + static_cast<size_t>(py) * width_;
        for (int px = x0; px < x1; ++px) {
            const uint32_t p = s[px - x];
            if (white) {
                const int alpha = static_cast<int>(p >> 24);
                if (alpha == 0) continue;
                const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
                          b = static_cast<int>(p & 0xFF);
                row[px] = alpha >= 255 ? pack(r, g, b) : blend(row[px], r, g, b, alpha);
                continue;
            }
            const int alpha = static_cast<int>(p >> 24) * tint.a / 255;
            if (alpha == 0) continue;
            const int r = static_cast<int>((p >> 16) & 0xFF) * tint.r / 255;
            const int g = static_cast<int>((p >> 8) & 0xFF) * tint.g / 255;
            const int b = static_cast<int>(p & 0xFF) * tint.b / 255;
            row[px] = alpha >= 255 ? pack(r, g, b) : blend(row[px], r, g, b, alpha);
        }
    }
}

}  // namespace engine
