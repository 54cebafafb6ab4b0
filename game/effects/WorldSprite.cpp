#include "game/effects/WorldSprite.h"

#include "engine/core/GameObject.h"

namespace game {

void WorldSprite::draw(engine::RenderFrame& frame) const {
    if (!sprite || !sprite->draw) return;
    // Drawn as on a canvas of `pixels` per world unit, then turned into the
    // world: its y grows upwards where the canvas's grows downwards.
    constexpr float pixels = 100;
    engine::DrawItem& item = frame.add();
    item.space = engine::Space::World;
    auto& vertices = item.mesh.vertices;
    sprite->draw(vertices, {0, 0, size.x * pixels, size.y * pixels}, tint);
    const engine::Vec3 at = transform().worldPosition();
    const float left = at.x - size.x / 2, top = at.y + size.y / 2;
    for (auto& v : vertices) v.position = {left + v.position.x / pixels, top - v.position.y / pixels};
    if (vertices.empty()) frame.removeLast();
}

}  // namespace game
