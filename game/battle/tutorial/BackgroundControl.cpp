#include "game/battle/tutorial/BackgroundControl.h"

#include "engine/core/GameObject.h"
#include "game/art/SceneryPainter.h"
#include "game/battle/scenery/BossLight.h"
#include "game/battle/scenery/SceneryMotion.h"
#include "game/battle/tutorial/BackdropShape.h"
#include "game/battle/tutorial/CameraFollow.h"
#include "game/root/DataHolder.h"

namespace game {

namespace {

// The share of the camera's travel each layer follows: the sky almost all
// of it, the far range half (the far layer), the near range a quarter, the
// ground none, the props in front of the fighters pass faster still.
constexpr float skyShare = 0.92f, farShare = 0.5f, nearShare = 0.25f, foreShare = -0.35f;
constexpr int backdropLayer = -10, foregroundLayer = 10, motesLayer = 9, bossLightLayer = -1;

struct Span {
    float left, right;
};

/// The part of a layer moving at `share` that the camera can ever show.
Span spanFor(const BackgroundControl::CameraTravel& t, float share) {
    const float margin = t.halfWidth + 3;
    const float base = t.start * share;
    return {t.from * (1 - share) + base - margin, t.to() * (1 - share) + base + margin};
}

BackdropShape& layer(engine::GameObject& parent, const char* name, int sorting, int order) {
    auto& shape = parent.createChild(name).addComponent<BackdropShape>();
    shape.sortingLayer = sorting;
    shape.orderInLayer = order;
    return shape;
}

using Painter = void (*)(scenery::Triangles&, const SceneryLook&, float, float);

engine::GameObject& paintedLayer(engine::GameObject& root, const char* name, int order, Painter paint,
                                 const SceneryLook& look, Span span) {
    auto& shape = layer(root, name, backdropLayer, order);
    shape.paint = [paint, look, span](scenery::Triangles& out) { paint(out, look, span.left, span.right); };
    return shape.gameObject();
}

/// The props in front of the fighters, just outside the view when the
/// camera rests at a section's bounds, so each passes as the camera goes.
engine::GameObject& foreground(engine::GameObject& root, const SceneryLook& look,
                               const BackgroundControl::CameraTravel& t) {
    auto& shape = layer(root, "Foreground", foregroundLayer, 0);
    shape.paint = [look, t](scenery::Triangles& out) {
        for (int variant = 0; variant < 2 * t.sections; ++variant) {
            // Left of the view at a section's left bound, right of it at its right one.
            const bool right = variant % 2 == 1;
            const float cam = t.from + t.step * static_cast<float>(variant / 2) + (right ? t.travel : 0);
            const float side = right ? 1.f : -1.f;
            // The layer stands at share * (cam - start) when the camera is at cam.
            const float at = cam + side * (t.halfWidth - 0.6f) - foreShare * (cam - t.start);
            scenery::paintForegroundProp(out, look, at, variant);
        }
    };
    return shape.gameObject();
}

/// Every layer of one chapter's place, switched off; the moving layers go
/// to `moving` and the far one to `far`.
engine::GameObject& buildPlace(engine::GameObject& parent, const char* name, const SceneryLook& look,
                               const BackgroundControl::CameraTravel& t,
                               std::vector<CameraFollow::Parallax>& moving, engine::GameObject*& far,
                               BossLight*& light) {
    auto& root = parent.createChild(name);
    const Span skySpan = spanFor(t, skyShare);
    auto& sky = paintedLayer(root, "Sky", 0, scenery::paintSky, look, skySpan);
    auto& clouds = sky.addComponent<DriftingClouds>();
    clouds.look = look;
    clouds.left = skySpan.left;
    clouds.right = skySpan.right;
    clouds.sortingLayer = backdropLayer;
    clouds.orderInLayer = 1;
    far = &paintedLayer(root, "Far", 2, scenery::paintFarRange, look, spanFor(t, farShare));
    auto& near = paintedLayer(root, "Near", 3, scenery::paintNearRange, look, spanFor(t, nearShare));
    paintedLayer(root, "Ground", 4, scenery::paintGround, look, spanFor(t, 0));
    auto& fore = foreground(root, look, t);
    moving.insert(moving.end(), {{&sky, skyShare}, {&near, nearShare}, {&fore, foreShare}});
    auto& motes = root.createChild("Motes").addComponent<AmbientMotes>();
    motes.look = look;
    motes.sortingLayer = motesLayer;
    light = &root.createChild("BossLight").addComponent<BossLight>();
    light->color = look.bossLight;
    light->sortingLayer = bossLightLayer;
    root.setActive(false);
    return root;
}

}  // namespace

BackgroundControl& BackgroundControl::build(engine::GameObject& parent, int map, int level,
                                            const CameraTravel& travel, CameraFollow& camera) {
    auto& root = parent.createChild("Background");
    std::vector<CameraFollow::Parallax> moving[2];
    engine::GameObject* far[2] = {nullptr, nullptr};
    BossLight* light[2] = {nullptr, nullptr};
    auto& map1 = buildPlace(root, "BgMap1", sceneryLook(1, level), travel, moving[0], far[0], light[0]);
    auto& map2 = buildPlace(root, "BgMap2", sceneryLook(2, level), travel, moving[1], far[1], light[1]);
    auto& control = root.addComponent<BackgroundControl>();
    control.bg1 = {&map1};
    control.bg2 = {&map2};
    // A chapter without a place of its own is fought in the first one's.
    const int chosen = map == 2 ? 1 : 0;
    for (auto* object : chosen == 1 ? control.bg2 : control.bg1) object->setActive(true);
    camera.layerBG2 = far[chosen];
    camera.layers = moving[chosen];
    control.bossLight = light[chosen];
    return control;
}

void BackgroundControl::onCreate() {
    // No chapter chosen yet (a first battle): it is chapter 1's.
    if (DataHolder::selection().selectedMap == 0) DataHolder::selection().selectedMap = 1;
}

}  // namespace game
