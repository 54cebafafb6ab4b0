/*
 * Builds a level's scenery as coloured triangles appended to the caller's list. The paint
 * functions stack shapes from back to front, so within a layer what is appended later lies over
 * what came before, and the order of calls matters. Trees, ridges and crags are put together from
 * a few basic shapes, with colours taken from the SceneryLook. Variety comes from noise(), indexed
 * by a running counter and a stream number, so no random state is kept and a repeated call appends
 * the same shapes.
 */
#include "game/art/SceneryPainter.h"

#include <cmath>

namespace game::scenery {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float pi = 3.14159265f;

// Corners are stored in the order given, and callers use both windings: ridge() goes clockwise
// round its mountains, ellipse() anticlockwise.
void triangle(Triangles& out, Vec2 a, Vec2 b, Vec2 c, Color color) {
    out.insert(out.end(), {{a, color}, {b, color}, {c, color}});
}

void triangle(Triangles& out, Vec2 a, Color ca, Vec2 b, Color cb, Vec2 c, Color cc) {
    out.insert(out.end(), {{a, ca}, {b, cb}, {c, cc}});
}

/// A quad a-b-c-d (in order round its edge), shaded per corner.
void quad(Triangles& out, Vec2 a, Color ca, Vec2 b, Color cb, Vec2 c, Color cc, Vec2 d, Color cd) {
    // Both halves share the diagonal a-c, so corners out of order would fold the shape over
    // itself, and the shading can bend along that diagonal when the four colours differ.
    triangle(out, a, ca, b, cb, c, cc);
    triangle(out, a, ca, c, cc, d, cd);
}

/// A strip of `width` along a polyline of two points.
void stroke(Triangles& out, Vec2 a, Vec2 b, float width, Color color) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Two equal points have no direction, and going on would divide by zero.
    if (length <= 0) return;
    const Vec2 n{-dy / length * width / 2, dx / length * width / 2};
    quad(out, {a.x + n.x, a.y + n.y}, color, {b.x + n.x, b.y + n.y}, color, {b.x - n.x, b.y - n.y}, color,
         {a.x - n.x, a.y - n.y}, color);
}

/// A mountain ridge: peaks every `spacing` units rising `low`..`high` above
/// `base`, shaded from `top` at the crests to `bottom` at the base, with a
/// cap of `cap` on the higher peaks.
void ridge(Triangles& out, float left, float right, float base, float low, float high, float spacing,
           int seed, Color top, Color bottom, Color cap) {
    int i = 0;
    // One spacing extra on both sides lets mountains beyond the span cover its edges. Neighbouring
    // peaks are at most 1.4 spacings apart while their half-widths add up to at least 1.6, so
    // their feet overlap without gaps.
    for (float x = left - spacing; x < right + spacing; x += spacing, ++i) {
        const float h = low + (high - low) * noise(i, seed);
        const float peakX = x + spacing * (0.3f + 0.4f * noise(i, seed + 1));
        const float halfWidth = spacing * (0.8f + 0.5f * noise(i, seed + 2));
        const Vec2 peak{peakX, base + h};
        triangle(out, {peakX - halfWidth, base}, bottom, peak, top, {peakX + halfWidth, base}, bottom);
        // The shaded flank: the light comes from the left.
        triangle(out, peak, withAlpha(bottom, 0.35f), {peakX + halfWidth, base}, withAlpha(bottom, 0.0f),
                 {peakX + halfWidth * 0.2f, base}, withAlpha(bottom, 0.35f));
        if (h > low + (high - low) * 0.45f && cap.a > 0) {
            // Depth and half-width use the same 0.22, so the cap's edges follow the mountain's
            // slopes: with h 5 and halfWidth 6 it ends 1.1 below the peak and reaches 1.32 to
            // either side, the mountain's own half-width there.
            const float capDepth = h * 0.22f, capHalf = halfWidth * 0.22f;
            const float y = peak.y - capDepth;
            triangle(out, {peakX - capHalf, y}, peak, {peakX + capHalf, y}, cap);
            triangle(out, {peakX - capHalf, y}, {peakX - capHalf * 0.3f, y - capDepth * 0.35f},
                     {peakX + capHalf * 0.1f, y}, cap);
        }
    }
}

// Three overlapping tiers, drawn from the bottom up so that a higher one covers the point below
// it. They end at 0.60, 0.85 and 1.10 of height, so the tree stands a tenth taller than asked. A
// snow colour with alpha 0 leaves the snow out.
void conifer(Triangles& out, float x, float base, float height, Color dark, Color lit, Color snow) {
    const float width = height * 0.42f;
    gradientRect(out, x - width * 0.08f, base, x + width * 0.08f, base + height * 0.25f, dark, dark);
    for (int tier = 0; tier < 3; ++tier) {
        const float y = base + height * (0.18f + 0.25f * tier);
        const float w = width * (1.f - 0.25f * tier);
        const float top = y + height * 0.42f;
        triangle(out, {x - w, y}, dark, {x, top}, lit, {x + w, y}, dark);
        if (snow.a > 0)
            triangle(out, {x - w * 0.45f, top - height * 0.2f}, {x, top},
                     {x + w * 0.45f, top - height * 0.2f}, snow);
    }
}

void roundTree(Triangles& out, float x, float base, float height, Color dark, Color lit, Color trunk) {
    gradientRect(out, x - 0.08f, base, x + 0.08f, base + height * 0.5f, trunk, trunk);
    const float r = height * 0.3f;
    ellipse(out, {x, base + height - r}, r * 1.1f, r, dark, 10);
    ellipse(out, {x - r * 0.3f, base + height - r * 0.7f}, r * 0.7f, r * 0.6f, lit, 10);
}

void crag(Triangles& out, float x, float base, float height, float width, Color dark, Color lit, Color snow) {
    const Vec2 a{x - width, base}, b{x - width * 0.6f, base + height * 0.8f},
        c{x - width * 0.1f, base + height}, d{x + width * 0.5f, base + height * 0.7f}, e{x + width, base};
    quad(out, a, dark, b, lit, c, lit, {x, base}, dark);
    quad(out, {x, base}, dark, c, lit, d, dark, e, dark);
    triangle(out, b, c, {x - width * 0.4f, base + height * 0.65f}, snow);
    triangle(out, c, d, {x + width * 0.1f, base + height * 0.7f}, snow);
}

void grassTuft(Triangles& out, float x, float height, Color dark, Color lit) {
    triangle(out, {x - 0.06f, 0}, dark, {x - 0.1f, height * 0.8f}, lit, {x, 0}, dark);
    triangle(out, {x - 0.03f, 0}, dark, {x + 0.02f, height}, lit, {x + 0.05f, 0}, dark);
    triangle(out, {x, 0}, dark, {x + 0.12f, height * 0.7f}, lit, {x + 0.08f, 0}, dark);
}

void pebble(Triangles& out, Vec2 at, float size, Color stone) {
    ellipse(out, at, size, size * 0.6f, mixColor(stone, {0, 0, 0, 255}, 0.35f), 8);
    ellipse(out, {at.x - size * 0.15f, at.y + size * 0.12f}, size * 0.75f, size * 0.4f, stone, 8);
}

void crack(Triangles& out, Vec2 at, int seed, Color color) {
    Vec2 from = at;
    for (int k = 0; k < 3; ++k) {
        const Vec2 to{from.x + 0.2f + 0.3f * noise(k, seed), from.y - 0.1f - 0.25f * noise(k, seed + 7)};
        stroke(out, from, to, 0.05f, color);
        from = to;
    }
}

void root(Triangles& out, Vec2 at, int seed, Color color) {
    Vec2 from = at;
    float width = 0.1f;
    for (int k = 0; k < 4; ++k) {
        // Side and length come from separate streams. Four steps of 0.25 take the root 1 unit down
        // while its width thins from 0.1 to about 0.04.
        const float side = noise(k, seed) < 0.5f ? -1.f : 1.f;
        const Vec2 to{from.x + side * (0.15f + 0.2f * noise(k, seed + 3)), from.y - 0.25f};
        stroke(out, from, to, width, color);
        from = to;
        width *= 0.75f;
    }
}

}  // namespace

float noise(int i, int seed) {
    // The hash uses unsigned arithmetic, where overflow wraps by definition, and the casts make
    // negative arguments valid too. The low 16 bits divided by 65535 include both ends, so callers
    // must expect exactly 1 as well as 0.
    uint32_t h = static_cast<uint32_t>(i) * 374761393u + static_cast<uint32_t>(seed) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
}

Color withAlpha(Color c, float alpha) {
    // The product is cut, not rounded: 255 by 0.35 gives 89. A factor above 1 could leave the
    // range of a byte, which the cast does not clamp.
    c.a = static_cast<uint8_t>(static_cast<float>(c.a) * alpha);
    return c;
}

void gradientRect(Triangles& out, float x0, float y0, float x1, float y1, Color top, Color bottom) {
    quad(out, {x0, y1}, top, {x1, y1}, top, {x1, y0}, bottom, {x0, y0}, bottom);
}

void ellipse(Triangles& out, Vec2 center, float rx, float ry, Color color, int segments) {
    // A fan of triangles round the centre, 3 * segments vertices in all. Four segments give the
    // diamonds used for stars, and 0 or less appends nothing.
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2 * pi * static_cast<float>(i + 1) / static_cast<float>(segments);
        triangle(out, center, {center.x + rx * std::cos(a0), center.y + ry * std::sin(a0)},
                 {center.x + rx * std::cos(a1), center.y + ry * std::sin(a1)}, color);
    }
}

void paintSky(Triangles& out, const SceneryLook& look, float left, float right) {
    const Color middle = mixColor(look.skyTop, look.skyBottom, 0.55f);
    // Both bands have the colour middle at y 5, so no seam shows where they meet.
    gradientRect(out, left, 5, right, 16, look.skyTop, middle);
    gradientRect(out, left, -0.5f, right, 5, middle, look.skyBottom);  // the ground covers the rest
    if (look.stars > 0)
        for (int i = 0; i < 90; ++i) {
            // Position, size and brightness have streams of their own. The stars go in before the
            // sun or moon so that its disc covers them.
            const Vec2 at{left + (right - left) * noise(i, 11), 3 + 12 * noise(i, 12)};
            ellipse(out, at, 0.04f + 0.04f * noise(i, 13), 0.04f + 0.04f * noise(i, 13),
                    withAlpha({255, 255, 240, 255}, look.stars * (0.4f + 0.6f * noise(i, 14))), 4);
        }
    const Vec2 sun{look.sunX, look.sunY};
    // The glow fades from the disc's rim to nothing.
    const Color clear = withAlpha(look.sunGlow, 0);
    // The ring spans radii 0.7 to 2.6 and has 24 sides like the disc below, so their rims share
    // the same corners and no gap shows between them.
    for (int i = 0; i < 24; ++i) {
        const float a0 = 2 * pi * static_cast<float>(i) / 24, a1 = 2 * pi * static_cast<float>(i + 1) / 24;
        const Vec2 e0{std::cos(a0), std::sin(a0)}, e1{std::cos(a1), std::sin(a1)};
        const Vec2 in0{sun.x + 0.7f * e0.x, sun.y + 0.7f * e0.y},
            in1{sun.x + 0.7f * e1.x, sun.y + 0.7f * e1.y};
        const Vec2 out0{sun.x + 2.6f * e0.x, sun.y + 2.6f * e0.y},
            out1{sun.x + 2.6f * e1.x, sun.y + 2.6f * e1.y};
        quad(out, in0, look.sunGlow, out0, clear, out1, clear, in1, look.sunGlow);
    }
    ellipse(out, sun, 0.7f, 0.7f, look.sun, 24);
    // The moon's seas.
    if (look.moon)
        for (int i = 0; i < 3; ++i)
            ellipse(out,
                    {sun.x - 0.25f + 0.25f * static_cast<float>(i),
                     sun.y + 0.2f - 0.18f * static_cast<float>(i % 2)},
                    0.14f, 0.12f, withAlpha(look.skyTop, 0.25f), 10);
}

void paintFarRange(Triangles& out, const SceneryLook& look, float left, float right) {
    const Color haze = mixColor(look.farRange, look.skyBottom, 0.45f);
    // The farther, taller ridge comes first and is washed further towards the sky's colour, which
    // sets it back in the distance.
    ridge(out, left, right, 0.5f, 3.5f, 6.5f, 6, 21, mixColor(haze, look.farPeak, 0.3f), haze,
          withAlpha(look.farPeak, 0.8f));
    // In the valley the cap gets alpha 0, which ridge() takes as no cap at all.
    ridge(out, left, right, 0, 2, 4.2f, 4.5f, 22, look.farRange,
          mixColor(look.farRange, look.skyBottom, 0.25f),
          look.biome == Biome::FrozenPass ? look.farPeak : withAlpha(look.farPeak, 0.f));
    // Under the ridges' feet, down to where the ground covers it.
    gradientRect(out, left, -0.5f, right, 0.55f, look.farRange, look.farRange);
}

void paintNearRange(Triangles& out, const SceneryLook& look, float left, float right) {
    // A little of the sky's haze lies over the near range too.
    const Color dark = mixColor(look.nearRange, look.skyBottom, 0.2f);
    const Color lit = mixColor(look.nearLit, look.skyBottom, 0.2f);
    const bool pass = look.biome == Biome::FrozenPass;
    // The hills or the scree the trees stand on.
    int i = 0;
    for (float x = left; x < right; x += 3, ++i) {
        // The right height of one piece and the left height of the next are the same noise value,
        // so the hills join without steps.
        const float h0 = 0.4f + 0.6f * noise(i, 31), h1 = 0.4f + 0.6f * noise(i + 1, 31);
        quad(out, {x, -1}, dark, {x, h0}, mixColor(dark, lit, 0.3f), {x + 3, h1}, mixColor(dark, lit, 0.3f),
             {x + 3, -1}, dark);
    }
    i = 0;
    // Steps are 1.1 to 2.9 units, taken from the current i before it goes up. Stream 35 picks the
    // kind: 0.3 gives a crag on the pass and a conifer in the valley, 0.5 a conifer in both, 0.7 a
    // conifer on the pass and a round tree in the valley.
    for (float x = left; x < right; x += 1.1f + 1.8f * noise(i, 32), ++i) {
        const float h = 1.3f + 2.f * noise(i, 33);
        const float base = 0.3f + 0.4f * noise(i, 34);
        if (pass && noise(i, 35) < 0.35f)
            crag(out, x, base - 0.5f, h * 0.8f, 0.9f + 0.6f * noise(i, 36), dark, lit, look.turfLit);
        else if (pass || noise(i, 35) < 0.6f)
            conifer(out, x, base, h, dark, lit, pass ? look.turfLit : Color{0, 0, 0, 0});
        else
            roundTree(out, x, base, h, dark, lit, look.root);
    }
}

void paintGround(Triangles& out, const SceneryLook& look, float left, float right) {
    gradientRect(out, left, -4, right, -0.3f, look.soil, look.soilDeep);
    // Two darker strata through the soil.
    for (const float y : {-1.6f, -2.9f})
        gradientRect(out, left, y - 0.25f, right, y, withAlpha(look.soilDeep, 0.f),
                     withAlpha(look.soilDeep, 0.6f));
    // The turf reaches down to -0.42, past the soil's top at -0.3, so no gap opens between them;
    // it comes after the soil to cover that overlap.
    gradientRect(out, left, -0.42f, right, 0.02f, look.turfLit, look.turf);
    const bool pass = look.biome == Biome::FrozenPass;
    int i = 0;
    for (float x = left; x < right; x += 0.7f + 1.6f * noise(i, 41), ++i) {
        // Below 0.4 gives a deep pebble, from there to 0.6 a crack, and to 0.8 a root in the
        // valley. The rest, which on the pass is everything from 0.6, is a pebble at the turf's
        // lower edge.
        const float kind = noise(i, 42);
        const Vec2 deep{x, -0.9f - 1.9f * noise(i, 43)};
        if (kind < 0.4f)
            pebble(out, deep, 0.1f + 0.18f * noise(i, 44), look.stone);
        else if (kind < 0.6f)
            crack(out, deep, i, look.crack);
        else if (kind < 0.8f && !pass)
            root(out, {x, -0.35f}, i, look.root);
        else
            pebble(out, {x, -0.45f}, 0.12f + 0.1f * noise(i, 45), look.stone);
    }
    i = 0;
    for (float x = left; x < right; x += 0.25f + 0.5f * noise(i, 46), ++i) {
        if (pass)
            ellipse(out, {x, 0.0f}, 0.25f + 0.3f * noise(i, 47), 0.06f + 0.06f * noise(i, 48), look.turfLit,
                    8);
        else
            grassTuft(out, x, 0.15f + 0.25f * noise(i, 47), look.turf, look.turfLit);
    }
}

void paintForegroundProp(Triangles& out, const SceneryLook& look, float x, int variant) {
    const Color dark = look.fore, lit = look.foreLit;
    if (look.biome == Biome::FrozenPass) {
        // An ice-capped spire and a drift at its foot.
        const float top = 9.f + static_cast<float>(variant % 2);
        // The foot goes down to -4, as deep as the soil of paintGround(). An odd positive variant
        // makes the spire's top 10 instead of 9.
        quad(out, {x - 1.4f, -4}, dark, {x - 0.6f, top}, lit, {x + 0.4f, 8}, dark, {x + 1.2f, -4}, dark);
        triangle(out, {x - 0.75f, 7.2f}, {x - 0.6f, top}, {x + 0.3f, 7.6f}, look.turfLit);
        for (int k = 0; k < 4; ++k) {
            const float ix = x - 0.9f + 0.5f * static_cast<float>(k);
            triangle(out, {ix - 0.12f, 6.8f}, {ix, 5.8f - 0.5f * noise(k, variant)}, {ix + 0.12f, 6.8f},
                     withAlpha(look.turfLit, 0.85f));
        }
        ellipse(out, {x + 0.4f, -3.4f}, 1.7f, 0.7f, mixColor(look.turfLit, dark, 0.3f), 16);
        return;
    }
    // A trunk crossing the whole view, its crown out of sight, and ferns.
    quad(out, {x - 0.7f, -4}, dark, {x - 0.45f, 14}, lit, {x + 0.45f, 14}, dark, {x + 0.8f, -4}, dark);
    stroke(out, {x + 0.3f, 6}, {x + 2.2f, 8.5f}, 0.25f, dark);
    ellipse(out, {x + 2.4f, 8.9f}, 1.3f, 0.8f, mixColor(dark, lit, 0.5f), 12);
    for (int k = 0; k < 5; ++k) {
        // The fern leaves fan out from 27 to about 149 degrees in steps of 30.6. An odd variant
        // keeps them so and an even one mirrors them left to right; the tips stay at or below y
        // -0.5.
        const float angle = pi * (0.15f + 0.17f * static_cast<float>(k));
        const Vec2 tip{x + 2.2f * std::cos(angle) * (variant % 2 ? 1.f : -1.f),
                       -2.3f + 1.8f * std::sin(angle)};
        triangle(out, {x - 0.3f, -3}, dark, tip, lit, {x + 0.3f, -3}, dark);
    }
}

void paintGate(Triangles& out, float height) {
    const Color dark{58, 40, 26, 255}, lit{122, 86, 52, 255}, rope{170, 140, 90, 255};
    for (int i = 0; i < 3; ++i) {
        const float x = -0.36f + 0.36f * static_cast<float>(i);
        // The logs end at 0.92 to 1 of height and the point adds 0.35, so the gate can stand up to
        // 0.35 above height.
        const float top = height * (0.92f + 0.08f * noise(i, 51));
        gradientRect(out, x - 0.16f, 0, x + 0.16f, top, lit, dark);
        triangle(out, {x - 0.16f, top}, lit, {x, top + 0.35f}, lit, {x + 0.16f, top}, dark);
    }
    for (const float y : {height * 0.3f, height * 0.75f})
        gradientRect(out, -0.6f, y, 0.6f, y + 0.18f, rope, dark);
}

}  // namespace game::scenery
