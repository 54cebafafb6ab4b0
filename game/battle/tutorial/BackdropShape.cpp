/*
 * Collects coloured triangles and turns them into one world-space draw item per frame. rect() and
 * hill() append six vertices each, so several calls build up a single layer, later shapes
 * following earlier ones in the list.
 */
#include "game/battle/tutorial/BackdropShape.h"

#include "engine/core/GameObject.h"

namespace game {

void BackdropShape::rect(float x0, float y0, float x1, float y1, engine::Color top, engine::Color bottom) {
    triangles.insert(triangles.end(), {{{x0, y1}, top},
                                       {{x1, y1}, top},
                                       {{x1, y0}, bottom},
                                       {{x1, y0}, bottom},
                                       {{x0, y0}, bottom},
                                       {{x0, y1}, top}});
}

// The top is inset by 30 % of the width on each side: from x0 = 0 to x1 = 10 it runs from 3 to 7.
void BackdropShape::hill(float x0, float x1, float y0, float y1, engine::Color c) {
    const float inset = (x1 - x0) * 0.3f;
    triangles.insert(triangles.end(), {{{x0, y0}, c},
                                       {{x0 + inset, y1}, c},
                                       {{x1 - inset, y1}, c},
                                       {{x1 - inset, y1}, c},
                                       {{x1, y0}, c},
                                       {{x0, y0}, c}});
}

void BackdropShape::draw(engine::RenderFrame& frame) const {
    if (triangles.empty()) return;
    // Only the position is applied; the object's rotation and scale have no effect on the shape.
    const engine::Vec3 at = transform().worldPosition();
    engine::DrawItem& item = frame.add();
    item.space = engine::Space::World;
    item.mesh.vertices.reserve(triangles.size());
    item.mesh.indices.reserve(triangles.size());
    for (const auto& v : triangles) {
        // The index is read before the vertex is added, so it names that vertex; none are shared
        // between triangles.
        item.mesh.indices.push_back(static_cast<uint32_t>(item.mesh.vertices.size()));
        item.mesh.vertices.push_back({{v.position.x + at.x, v.position.y + at.y}, v.color});
    }
}

}  // namespace game
