/*
 * Draws a whole number as seven-segment digits built from coloured rectangles. show() stores the
 * value and restarts the age, onUpdate advances the age and stops updates at the end of the
 * lifetime, and draw() derives height and fade from that age alone.
 */
#include "game/battle/drops/FloatingNumber.h"

#include <string>

#include "engine/core/GameObject.h"

namespace game {
namespace {

// Segments a..g of each digit, bit 0 = a (top), clockwise, g the middle.
constexpr unsigned char segmentsOf[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void quad(engine::MeshItem& mesh, float x0, float y0, float x1, float y1, engine::Color c) {
    // All digits share one mesh, so the indices must start after the vertices already in it.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {{{x0, y0}, c}, {{x1, y0}, c}, {{x1, y1}, c}, {{x0, y1}, c}});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// One digit with its lower left corner at (x, y), `h` high and h/2 wide.
void digit(engine::MeshItem& mesh, int d, float x, float y, float h, engine::Color c) {
    const float w = h / 2, t = h / 7;
    const unsigned bits = segmentsOf[d];
    // Rows follow the bit order of segmentsOf; reordering one without the other would garble the
    // digits.
    const struct {
        float x0, y0, x1, y1;
    } seg[7] = {{x, y + h - t, x + w, y + h},
                {x + w - t, y + h / 2, x + w, y + h},
                {x + w - t, y, x + w, y + h / 2},
                {x, y, x + w, y + t},
                {x, y, x + t, y + h / 2},
                {x, y + h / 2, x + t, y + h},
                {x, y + (h - t) / 2, x + w, y + (h + t) / 2}};
    for (int s = 0; s < 7; ++s)
        if (bits & (1u << s)) quad(mesh, seg[s].x0, seg[s].y0, seg[s].x1, seg[s].y1, c);
}

}  // namespace

void FloatingNumber::show(int value, engine::Color color) {
    // A minus sign would become a digit index below 0 in draw(), so negative values show as 0.
    value_ = value < 0 ? 0 : value;
    color_ = color;
    age_ = 0;
    showing_ = true;
    setUpdating(true);
}

void FloatingNumber::onUpdate(float dt) {
    age_ += dt;
    showing_ = showing_ && age_ < lifetime;
    if (!showing_) setUpdating(false);  // until the next show
}

void FloatingNumber::draw(engine::RenderFrame& frame) const {
    if (!showing_) return;
    const std::string text = std::to_string(value_);
    const float advance = height * 0.65f;
    const engine::Vec3 at = transform().worldPosition();
    // Centres the text: 250 at height 0.32 advances 0.208 per digit and starts 0.312 left of the
    // object.
    float x = at.x - advance * static_cast<float>(text.size()) / 2;
    const float y = at.y + riseSpeed * age_;
    engine::Color c = color_;
    // Fades linearly: at 0.4 of 0.8 s, alpha 255 becomes 127.
    c.a = static_cast<uint8_t>(static_cast<float>(c.a) * (1 - age_ / lifetime));
    engine::DrawItem& item = frame.add();
    item.space = engine::Space::World;
    for (const char ch : text) {
        digit(item.mesh, ch - '0', x, y, height, c);
        x += advance;
    }
}

}  // namespace game
