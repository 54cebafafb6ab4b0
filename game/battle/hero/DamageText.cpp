/*
 * Keeps a fixed ring of rising numbers: show() fills the next slot, onUpdate() ages and frees it,
 * and draw() turns each live slot into a canvas text item. A slot's age is what they share:
 * negative means free, otherwise it sets both the height and the fade.
 */
#include "game/battle/hero/DamageText.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"

namespace game {

void DamageText::show(int value, bool critical) {
    static constexpr float drifts[ringSize] = {0, 0.35f, -0.35f, 0.7f, -0.7f};
    numbers_[next_] = {value, critical, 0, drifts[next_]};
    // After slot 4 the index returns to 0, so a sixth number overwrites the first even if that one
    // is still rising.
    next_ = (next_ + 1) % ringSize;
}

int DamageText::visibleCount() const {
    return static_cast<int>(
        std::count_if(numbers_.begin(), numbers_.end(), [](const Number& n) { return n.age >= 0; }));
}

void DamageText::onUpdate(float dt) {
    for (Number& number : numbers_) {
        if (number.age < 0) continue;
        number.age += dt;
        if (number.age >= riseTime) number.age = -1;
    }
}

void DamageText::draw(engine::RenderFrame& frame) const {
    const engine::CameraView& view = frame.camera;
    // halfHeight spans half the view, so a canvas 1000 high with halfHeight 5 gives 100 pixels per
    // world unit.
    const float pixelsPerUnit = frame.canvasHeight / (2 * view.halfHeight);
    const engine::Vec3 anchor = transform().worldPosition();
    for (const Number& number : numbers_) {
        if (number.age < 0) continue;
        const float progress = number.age / riseTime;
        const float wx = anchor.x + offset.x + number.drift;
        const float wy = anchor.y + offset.y + riseHeight * progress;
        engine::DrawItem& item = frame.add();
        item.space = engine::Space::Canvas;
        item.isText = true;
        item.text.text = std::to_string(number.value);
        // World height is subtracted because canvas y grows downwards.
        item.text.position = {frame.canvasWidth / 2 + (wx - view.center.x) * pixelsPerUnit,
                              frame.canvasHeight / 2 - (wy - view.center.y) * pixelsPerUnit};
        item.text.size = number.critical ? size * 1.3f : size;
        item.text.bold = number.critical;
        item.text.align = engine::TextAlign::Center;
        // Full colour for the first half of the rise, then fading out.
        const auto alpha = static_cast<uint8_t>(255 * std::clamp(2 - 2 * progress, 0.f, 1.f));
        item.text.color =
            number.critical ? engine::Color{235, 48, 40, alpha} : engine::Color{255, 255, 255, alpha};
    }
}

}  // namespace game
