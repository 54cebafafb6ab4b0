/*
 * Paints a layer's triangles once in local units, then each frame copies those overlapping the
 * view's width into one world-space draw item.
 */
#include "game/battle/tutorial/BackdropShape.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

const std::vector<engine::Vertex>& BackdropShape::triangles() const {
    if (!painted_ && paint) paint(triangles_);
    // Set even without a painter, so one assigned after the first call never runs.
    painted_ = true;
    return triangles_;
}

void BackdropShape::draw(engine::RenderFrame& frame) const {
    const std::vector<engine::Vertex>& tris = triangles();
    if (tris.empty()) return;
    const engine::Vec3 at = transform().worldPosition();
    const float halfWidth = frame.camera.halfHeight * frame.canvasWidth / frame.canvasHeight;
    // View edges in the layer's own units: camera x 10, half width 8 and object x 4 give -2 to 14.
    const float left = frame.camera.center.x - halfWidth - at.x,
                right = frame.camera.center.x + halfWidth - at.x;
    engine::DrawItem& item = frame.add();
    item.space = engine::Space::World;
    auto& out = item.mesh.vertices;
    out.reserve(tris.size());
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const float x0 = std::min({tris[i].position.x, tris[i + 1].position.x, tris[i + 2].position.x});
        const float x1 = std::max({tris[i].position.x, tris[i + 1].position.x, tris[i + 2].position.x});
        if (x1 < left || x0 > right) continue;
        for (size_t k = i; k < i + 3; ++k)
            out.push_back({{tris[k].position.x + at.x, tris[k].position.y + at.y}, tris[k].color});
    }
    // The item was added before culling, so an empty one is withdrawn.
    if (out.empty()) frame.removeLast();
}

}  // namespace game
