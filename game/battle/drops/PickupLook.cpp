/*
 * Draws a pickup as flat-coloured triangles in world space. Each frame, draw() takes the object's
 * position and scale and calls fan() twice on one mesh, first for a slightly larger outline and
 * then for the fill over it.
 */
#include "game/battle/drops/PickupLook.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace game {
namespace {

// A fan of triangles around `center`; odd corners pulled in by `inner`.
void fan(engine::MeshItem& mesh, engine::Vec2 center, engine::Vec2 radius, float inner, int corners,
         engine::Color color) {
    // Indices count from here, so a second fan in the same mesh stays separate: with 12 plain
    // corners the outline takes vertices 0 to 12 and the fill starts at 13.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const int points = inner < 1 ? corners * 2 : corners;
    mesh.vertices.push_back({center, color});
    for (int i = 0; i < points; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        const float r = (inner < 1 && i % 2 == 1) ? inner : 1;
        mesh.vertices.push_back(
            {{center.x + r * radius.x * std::sin(angle), center.y + r * radius.y * std::cos(angle)}, color});
    }
    for (int i = 0; i < points; ++i) {
        const auto a = first + 1 + static_cast<uint32_t>(i);
        // The modulo joins the last corner to the first and closes the shape.
        const auto b = first + 1 + static_cast<uint32_t>((i + 1) % points);
        mesh.indices.insert(mesh.indices.end(), {first, a, b});
    }
}

}  // namespace

void PickupLook::draw(engine::RenderFrame& frame) const {
    const engine::Transform& at = transform();
    // The object's scale squeezes the picture (a spinning coin narrows in x).
    const engine::Vec2 size{radius * std::fabs(at.scale.x), radius * std::fabs(at.scale.y)};
    const engine::Vec2 center = at.worldPosition().xy();
    engine::DrawItem& item = frame.add();
    item.space = engine::Space::World;
    // The rim is 15 % of the unscaled radius, so it keeps its width when the scale narrows the
    // fill.
    fan(item.mesh, center, {size.x + radius * 0.15f, size.y + radius * 0.15f}, inner, corners, outline);
    fan(item.mesh, center, size, inner, corners, fill);
}

}  // namespace game
