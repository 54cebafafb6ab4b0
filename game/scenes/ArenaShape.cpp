/*
 * Draws a rectangle as two triangles sharing the diagonal from lower left to upper right; size 2
 * by 4 at (8, 0) spans x 7 to 9, y -2 to 2.
 */
#include "game/scenes/ArenaShape.h"

#include "engine/core/GameObject.h"

namespace game {

void ArenaShape::draw(engine::RenderFrame& frame) const {
    const engine::Vec3 c = transform().worldPosition();
    const float hx = size.x / 2, hy = size.y / 2;
    engine::DrawItem& item = frame.add();
    item.space = engine::Space::World;
    item.mesh.vertices = {{{c.x - hx, c.y - hy}, color},
                          {{c.x + hx, c.y - hy}, color},
                          {{c.x + hx, c.y + hy}, color},
                          {{c.x - hx, c.y + hy}, color}};
    item.mesh.indices = {0, 1, 2, 0, 2, 3};
}

}  // namespace game
