/*
 * Lays a vertical gradient over the whole view whose opacity follows strength_. Updating is off
 * until bossEnters turns it on, and onUpdate turns it off again at full strength, while draw keeps
 * using the final value.
 */
#include "game/battle/scenery/BossLight.h"

#include <algorithm>

namespace game {

void BossLight::onCreate() {
    setUpdating(false);
}

void BossLight::bossEnters() {
    setUpdating(true);
}

void BossLight::onUpdate(float dt) {
    // Clamped, because the last step usually overshoots 1.
    strength_ = std::min(1.f, strength_ + dt / fadeSeconds);
    if (strength_ >= 1) setUpdating(false);
}

void BossLight::draw(engine::RenderFrame& frame) const {
    if (strength_ <= 0) return;
    const engine::Vec2 c = frame.camera.center;
    // The extra unit on each side keeps the quad's edges out of view.
    const float halfH = frame.camera.halfHeight + 1;
    const float halfW = halfH * frame.canvasWidth / frame.canvasHeight + 1;
    engine::Color top = color, bottom = color;
    top.a = static_cast<uint8_t>(static_cast<float>(color.a) * strength_);
    // At full strength the default alpha of 144 gives 64 at the bottom.
    bottom.a = static_cast<uint8_t>(static_cast<float>(color.a) * strength_ * 0.45f);
    engine::DrawItem& item = frame.add();
    item.space = engine::Space::World;
    item.mesh.addGradientQuad(c.x - halfW, c.y - halfH, c.x + halfW, c.y + halfH, top, bottom);
}

}  // namespace game
