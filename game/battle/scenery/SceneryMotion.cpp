/*
 * Draws drifting clouds and falling snow or leaves straight from the game time. Nothing is stored
 * between frames: the item's index feeds the noise that gives its speed, place and size, and the
 * time moves it on. wrap brings whatever leaves one side back in at the other, over a fixed span
 * for the clouds and over the camera's view for the motes.
 */
#include "game/battle/scenery/SceneryMotion.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/art/SceneryPainter.h"

namespace game {
namespace {

/// `x` folded into from..from + span.
float wrap(float x, float from, float span) {
    // `x` counts from `from`, not from the world's origin: wrap(23, -5, 10) is -5 + 3 = -2.
    // Because floor rounds down, negative input folds correctly too: wrap(-3, 0, 10) is 7.
    return from + x - span * std::floor(x / span);
}

// The reference leads into the item just added to the frame; both callers finish with it before
// anything else is added.
engine::MeshItem& worldMesh(engine::RenderFrame& frame) {
    engine::DrawItem& item = frame.add();
    item.space = engine::Space::World;
    return item.mesh;
}

}  // namespace

void DriftingClouds::draw(engine::RenderFrame& frame) const {
    const float t = static_cast<float>(engine().time().time());
    const engine::Vec3 at = transform().worldPosition();
    scenery::Triangles& tris = worldMesh(frame).vertices;
    const float span = right - left;
    for (int i = 0; i < 5; ++i) {
        const float speed = 0.12f + 0.25f * scenery::noise(i, 1);
        // left and right are measured from the object, so moving it carries the whole band of
        // clouds along.
        const float x = at.x + wrap(span * scenery::noise(i, 2) + speed * t, left, span);
        const float y = at.y + 6.5f + 4.5f * scenery::noise(i, 3);
        const float size = 0.7f + 0.7f * scenery::noise(i, 4);
        engine::Color shade = mixColor(look.cloud, look.skyTop, 0.35f);
        // The shaded base goes in first so that the three lighter puffs cover its upper part.
        scenery::ellipse(tris, {x, y - size * 0.1f}, size * 2.2f, size * 0.45f, shade, 14);
        scenery::ellipse(tris, {x - size * 0.8f, y + size * 0.15f}, size * 0.9f, size * 0.6f, look.cloud, 12);
        scenery::ellipse(tris, {x + size * 0.3f, y + size * 0.35f}, size * 1.1f, size * 0.75f, look.cloud,
                         12);
        scenery::ellipse(tris, {x + size * 1.3f, y + size * 0.05f}, size * 0.8f, size * 0.5f, look.cloud, 12);
    }
}

void AmbientMotes::draw(engine::RenderFrame& frame) const {
    const float t = static_cast<float>(engine().time().time());
    const engine::Vec2 c = frame.camera.center;
    // The half unit of margin puts the jump from one edge to the other outside the view.
    const float halfH = frame.camera.halfHeight + 0.5f;
    const float halfW = halfH * frame.canvasWidth / frame.canvasHeight + 0.5f;
    scenery::Triangles& tris = worldMesh(frame).vertices;
    const bool snow = look.mote == Mote::Snow;
    for (int i = 0; i < count; ++i) {
        const float fall = (snow ? 0.5f : 0.35f) + 0.4f * scenery::noise(i, 5);
        const float drift = (snow ? 0.25f : 0.6f) * (0.5f + scenery::noise(i, 6));
        const float sway = std::sin(t * (0.8f + scenery::noise(i, 7)) + 6.f * scenery::noise(i, 8));
        // Laid out over a fixed grid of the world so the motes stay put when
        // the camera moves, and wrapped into the view.
        const float x =
            wrap(60.f * scenery::noise(i, 9) + drift * t + 0.6f * sway - (c.x - halfW), 0, 2 * halfW) + c.x -
            halfW;
        // Folded relative to the view's lower edge, then moved back. With a height of 37, an edge
        // at 10 and a view 20 high, 27 folds to 7 and gives 17; with the edge at 12, 25 folds to 5
        // and gives 17 again, so the camera does not drag the mote.
        const float y =
            wrap(20.f * scenery::noise(i, 10) - fall * t - (c.y - halfH), 0, 2 * halfH) + c.y - halfH;
        const float size = (snow ? 0.05f : 0.07f) + 0.05f * scenery::noise(i, 11);
        engine::Color color = look.moteColor;
        color.a = static_cast<uint8_t>(140 + 100 * scenery::noise(i, 12));
        if (snow) {
            scenery::ellipse(tris, {x, y}, size, size, color, 6);
            continue;
        }
        // A leaf turning as it falls: a diamond whose width follows the sway.
        const float w = size * (0.3f + 0.7f * std::fabs(sway));
        tris.insert(tris.end(), {{{x - w, y}, color},
                                 {{x, y + size * 1.6f}, color},
                                 {{x + w, y}, color},
                                 {{x + w, y}, color},
                                 {{x, y - size * 1.6f}, color},
                                 {{x - w, y}, color}});
    }
}

}  // namespace game
