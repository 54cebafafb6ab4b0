/*
 * Works out the colours and light of a level by blending hand-set palettes. sceneryLook() picks
 * the chapter's three lights and the pair the level falls between, mixLight() blends that pair
 * while the colours are still packed integers, and toLook() unpacks the result into engine colours
 * and adds what follows from the biome and the stars. Nothing is kept between calls, so the same
 * chapter and level give the same look.
 */
#include "game/art/SceneryLook.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using engine::Color;

Color hex(uint32_t rgba) {
    return Color::rgba(rgba);
}

/// One time of day of a place; the levels between two of them mix them.
struct Light {
    // The tables below fill these fields by position, so a field added, removed or moved here
    // shifts the values after it in all six rows and must be matched in both pointer lists of
    // mixLight().
    uint32_t skyTop, skyBottom, sun, sunGlow, cloud, farRange, farPeak, nearRange, nearLit, turf, turfLit,
        soil, soilDeep, stone, crack, root, fore, foreLit, mote, bossLight;
    float sunX, sunY, stars;
};

// The forest valley: a cool morning, a bright noon, a red dusk.
constexpr std::array<Light, 3> valley{{
    {0x7EB6E6FF, 0xF4E2B8FF, 0xFFF4C8FF, 0xFFE9A8A0, 0xFFFFFFD0, 0x8FAFC0FF, 0xB6CCD6FF, 0x3F7A4EFF,
     0x5E9C5EFF, 0x4E9A3CFF, 0x86C450FF, 0x6A4A32FF, 0x3A2718FF, 0x8C8478FF, 0x2A1C12FF, 0x4A3020FF,
     0x1E3020FF, 0x36563AFF, 0xD8C050FF, 0x6A102880, 1,          5.2f,       0},
    {0x3E86DAFF, 0xBFE0F4FF, 0xFFFCE8FF, 0xFFFFFF70, 0xFFFFFFF0, 0x7FA4BCFF, 0xDDE8F0FF, 0x2F6E40FF,
     0x58A050FF, 0x48A238FF, 0x92D04EFF, 0x70503AFF, 0x3E2A1CFF, 0x98907EFF, 0x2A1C12FF, 0x4E3422FF,
     0x1A2C1CFF, 0x325436FF, 0xA8D048FF, 0x6A102880, 12,         7.4f,       0},
    {0x3A2C5CFF, 0xF08A4CFF, 0xFFB070FF, 0xFF8048B0, 0xF0A0A0C0, 0x6A4E6EFF, 0xC08870FF, 0x2E3A34FF,
     0x6A5A3AFF, 0x3E6A30FF, 0x9A8A3CFF, 0x4E3426FF, 0x281810FF, 0x7A6A66FF, 0x1E120CFF, 0x3A2418FF,
     0x141814FF, 0x2C2A22FF, 0xE89040FF, 0x50083090, 13,         4.6f,       0.2f},
}};

// The frozen pass: a pale dawn, a cold clear day, a night under the moon.
constexpr std::array<Light, 3> pass{{
    {0x9AB0D8FF, 0xF6D6D0FF, 0xFFF0E0FF, 0xFFD8D0A0, 0xFFFFFFC0, 0xA8B4CCFF, 0xF4F6FAFF, 0x5C6478FF,
     0x8A94A8FF, 0xE4ECF4FF, 0xFFFFFFFF, 0x6A6E7CFF, 0x3A3C48FF, 0x8A90A0FF, 0x2A2C38FF, 0x4A4440FF,
     0x2A2E3CFF, 0x4A5266FF, 0xFFFFFFFF, 0x40106090, 5,          5.8f,       0.1f},
    {0x4C7CC0FF, 0xD4E6F4FF, 0xFFFFFFFF, 0xFFFFFF70, 0xFFFFFFE0, 0x8CA0BCFF, 0xFFFFFFFF, 0x4A5872FF,
     0x7C8CA8FF, 0xEEF4FAFF, 0xFFFFFFFF, 0x646A7AFF, 0x363A48FF, 0x9298A8FF, 0x282A36FF, 0x4A4440FF,
     0x262A38FF, 0x465068FF, 0xFFFFFFFF, 0x40106090, 12.5f,      7.4f,       0},
    {0x080C24FF, 0x2C3C6CFF, 0xF0F4FFFF, 0xA0B8FF80, 0x60709090, 0x2A3454FF, 0x8894B8FF, 0x1A2036FF,
     0x34405EFF, 0x8E9CC0FF, 0xC4D0ECFF, 0x30364CFF, 0x181C2AFF, 0x545C78FF, 0x10121CFF, 0x2A2A34FF,
     0x0C0E18FF, 0x22283CFF, 0xDDE6FFFF, 0x5A0A2AA0, 14,         7.4f,       1},
}};

Light mixLight(const Light& a, const Light& b, float t) {
    Light out = a;
    auto channel = [t](uint32_t x, uint32_t y) {
        const Color c = mixColor(hex(x), hex(y), t);
        return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a;
    };
    // This list and the next must name the fields in the same order, as they are paired by index.
    // The size is fixed at 20: a forgotten entry would still compile and leave a null pointer for
    // the loop to follow.
    std::array<uint32_t*, 20> outs{
        &out.skyTop,    &out.skyBottom, &out.sun,  &out.sunGlow, &out.cloud, &out.farRange, &out.farPeak,
        &out.nearRange, &out.nearLit,   &out.turf, &out.turfLit, &out.soil,  &out.soilDeep, &out.stone,
        &out.crack,     &out.root,      &out.fore, &out.foreLit, &out.mote,  &out.bossLight};
    std::array<const uint32_t*, 20> bs{&b.skyTop,   &b.skyBottom, &b.sun,       &b.sunGlow, &b.cloud,
                                       &b.farRange, &b.farPeak,   &b.nearRange, &b.nearLit, &b.turf,
                                       &b.turfLit,  &b.soil,      &b.soilDeep,  &b.stone,   &b.crack,
                                       &b.root,     &b.fore,      &b.foreLit,   &b.mote,    &b.bossLight};
    // As out began as a copy of a, *outs[i] still holds a's colour when it is read here.
    for (size_t i = 0; i < outs.size(); ++i) *outs[i] = channel(*outs[i], *bs[i]);
    out.sunX = a.sunX + (b.sunX - a.sunX) * t;
    out.sunY = a.sunY + (b.sunY - a.sunY) * t;
    out.stars = a.stars + (b.stars - a.stars) * t;
    return out;
}

SceneryLook toLook(const Light& l, Biome biome) {
    SceneryLook look;
    look.biome = biome;
    look.mote = biome == Biome::FrozenPass ? Mote::Snow : Mote::Leaf;
    look.skyTop = hex(l.skyTop);
    look.skyBottom = hex(l.skyBottom);
    look.sun = hex(l.sun);
    look.sunGlow = hex(l.sunGlow);
    look.sunX = l.sunX;
    look.sunY = l.sunY;
    look.stars = l.stars;
    // The valley's stars reach 0.2 at most, so it never has a moon. The pass gets one from level
    // 16, where the stars are about 0.58; level 15 has 0.47.
    look.moon = l.stars > 0.5f;
    look.cloud = hex(l.cloud);
    look.farRange = hex(l.farRange);
    look.farPeak = hex(l.farPeak);
    look.nearRange = hex(l.nearRange);
    look.nearLit = hex(l.nearLit);
    look.turf = hex(l.turf);
    look.turfLit = hex(l.turfLit);
    look.soil = hex(l.soil);
    look.soilDeep = hex(l.soilDeep);
    look.stone = hex(l.stone);
    look.crack = hex(l.crack);
    look.root = hex(l.root);
    look.fore = hex(l.fore);
    look.foreLit = hex(l.foreLit);
    look.moteColor = hex(l.mote);
    look.bossLight = hex(l.bossLight);
    return look;
}

}  // namespace

Color mixColor(Color a, Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // The cast cuts off the fraction, so adding 0.5 rounds to the nearest step: 0 to 255 by 0.5
    // gives 128. The bytes widen to int for y - x, so blending downwards works too.
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

SceneryLook sceneryLook(int map, int level) {
    const auto& lights = map == 2 ? pass : valley;
    // Level 1 is the first light of the day, level 20 the last.
    const float day = std::clamp(static_cast<float>(level - 1) / 19.f, 0.f, 1.f) * 2;
    // Holding from at 1 keeps from + 1 inside the three lights at level 20, where day is 2. Level
    // 10 has day 0.95 and mixes the first pair; level 11 has 1.05 and mixes the second pair by
    // 0.05.
    const int from = day >= 1 ? 1 : 0;
    return toLook(mixLight(lights[from], lights[from + 1], day - static_cast<float>(from)),
                  map == 2 ? Biome::FrozenPass : Biome::ForestValley);
}

}  // namespace game
