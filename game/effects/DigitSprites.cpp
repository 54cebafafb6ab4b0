/*
 * Builds ten sprites that draw the digits 0 to 9 as seven-segment shapes, with an outline and a
 * vertical colour gradient. Each sprite holds a drawing function that selects its segments from a
 * bit mask and scales them from a unit box to the target rectangle.
 */
#include "game/effects/DigitSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ColorF.h"
#include "engine/ui/UiShapes.h"

namespace game {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using engine::Vertex;

namespace {

// Segments a..g as end points in a unit box: top, upper right, lower right,
// bottom, lower left, upper left, middle.
struct Segment {
    Vec2 a, b;
};
constexpr float L = 0.2f, R = 0.8f, T = 0.12f, M = 0.5f, B = 0.88f;
// The position in this table is the bit number in `lit`, so the two must change together. Digit 1
// is 0x06, bits 1 and 2: the two right-hand segments.
constexpr Segment segments[7] = {{{L, T}, {R, T}}, {{R, T}, {R, M}}, {{R, M}, {R, B}}, {{L, B}, {R, B}},
                                 {{L, M}, {L, B}}, {{L, T}, {L, M}}, {{L, M}, {R, M}}};
// Bit s set: segment s lit, for digits 0..9.
constexpr uint8_t lit[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

Color mix(Color a, Color b, float t) {
    auto ch = [t](uint8_t x, uint8_t y) {
        // Clamping keeps vertices that lie beyond the rectangle from pushing a channel out of its
        // byte range.
        return uint8_t(std::lround(x + (y - x) * std::clamp(t, 0.f, 1.f)));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

void drawDigit(std::vector<Vertex>& out, const UiRect& r, Color tint, int digit, const DigitPalette& p) {
    float stroke = std::min(r.w, r.h) * 0.2f;
    auto at = [&r](Vec2 u) { return Vec2{r.x + u.x * r.w, r.y + u.y * r.h}; };
    // All outlines go in before any fill; otherwise the outline of one segment would cover the
    // fill of its neighbour where they meet.
    for (int s = 0; s < 7; ++s)
        if (lit[digit] >> s & 1)
            engine::ui_shapes::line(out, at(segments[s].a), at(segments[s].b), stroke * 1.6f,
                                    engine::multiply(p.outline, tint));
    // Marks where the fill vertices begin, so the gradient below recolours them and leaves the
    // outline alone.
    size_t fillStart = out.size();
    for (int s = 0; s < 7; ++s)
        if (lit[digit] >> s & 1)
            engine::ui_shapes::line(out, at(segments[s].a), at(segments[s].b), stroke, p.top);
    for (size_t i = fillStart; i < out.size(); ++i) {
        // Height within the rectangle, 0 at the top and 1 at the bottom; a flat rectangle uses 0
        // to avoid dividing by zero.
        float t = r.h > 0 ? (out[i].position.y - r.y) / r.h : 0;
        out[i].color = engine::multiply(mix(p.top, p.bottom, t), tint);
    }
}

}  // namespace

std::array<engine::SpriteRef, 10> makeDigitSprites(const DigitPalette& palette) {
    std::array<engine::SpriteRef, 10> digits;
    for (int d = 0; d < 10; ++d)
        digits[d] = engine::makeSprite(palette.name + "/" + std::to_string(d), {36, 56},
                                       [d, palette](std::vector<Vertex>& out, const UiRect& r, Color tint) {
                                           drawDigit(out, r, tint, d, palette);
                                       });
    return digits;
}

}  // namespace game
