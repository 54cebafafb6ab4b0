#include "game/battle/tutorial/BackgroundControl.h"

#include "engine/core/GameObject.h"
#include "game/battle/tutorial/BackdropShape.h"
#include "game/root/DataHolder.h"

namespace game {

namespace {

using engine::Color;

/// The colours of one chapter's look.
struct Look {
    Color skyTop, skyBottom, far, farShade, ground, groundEdge;
    bool ruins;  // far layer of broken pillars instead of hills
};
constexpr Look meadow{{86, 150, 220, 255},
                      {196, 226, 240, 255},
                      {96, 140, 110, 255},
                      {70, 112, 90, 255},
                      {92, 70, 48, 255},
                      {120, 168, 72, 255},
                      false};
constexpr Look wastes{{52, 30, 60, 255},
                      {214, 120, 80, 255},
                      {84, 64, 78, 255},
                      {64, 46, 60, 255},
                      {70, 52, 46, 255},
                      {150, 96, 60, 255},
                      true};

BackdropShape& layer(engine::GameObject& parent, const char* name, int order) {
    auto& shape = parent.createChild(name).addComponent<BackdropShape>();
    shape.sortingLayer = -10;
    shape.orderInLayer = order;
    return shape;
}

/// Sky, far layer and near ground of one chapter, switched off.
engine::GameObject& buildLook(engine::GameObject& parent, const char* name, const Look& look, float width,
                              engine::GameObject*& farObject) {
    auto& root = parent.createChild(name);
    // The far layer trails the camera by half its travel, so it reaches
    // half a width further on both sides.
    const float left = -width * 0.5f, right = width * 1.5f;
    layer(root, "Sky", 0).rect(left, -6, right, 12, look.skyTop, look.skyBottom);
    auto& far = layer(root, "Far", 1);
    for (float x = left; x < right; x += 7) {
        const float step = x - left;
        const float rise = 1.5f + static_cast<float>(static_cast<int>(step * 13) % 5) * 0.5f;
        if (look.ruins) {
            far.rect(x, -0.5f, x + 1.2f, rise + 1.5f, look.far, look.farShade);
            far.rect(x + 3, -0.5f, x + 3.8f, rise, look.farShade, look.farShade);
            far.rect(x - 0.4f, rise + 1.5f, x + 1.6f, rise + 1.9f, look.far);
        } else {
            far.hill(x - 2, x + 7, -0.5f, rise, look.far);
            far.hill(x + 2, x + 9, -0.5f, rise * 0.6f, look.farShade);
        }
    }
    farObject = &far.gameObject();
    auto& ground = layer(root, "Ground", 2);
    ground.rect(left, -6, right, -0.6f, look.ground, look.ground);
    ground.rect(left, -0.6f, right, -0.3f, look.groundEdge);
    root.setActive(false);
    return root;
}

}  // namespace

BackgroundControl& BackgroundControl::build(engine::GameObject& parent, float width,
                                            engine::GameObject*& farLayer) {
    auto& root = parent.createChild("Background");
    engine::GameObject* far1 = nullptr;
    engine::GameObject* far2 = nullptr;
    auto& map1 = buildLook(root, "BgMap1", meadow, width, far1);
    auto& map2 = buildLook(root, "BgMap2", wastes, width, far2);
    auto& control = root.addComponent<BackgroundControl>();
    control.bg1 = {&map1};
    control.bg2 = {&map2};
    // addComponent chose before the lists were filled: choose again.
    control.onCreate();
    farLayer = DataHolder::selection().selectedMap == 2 ? far2 : far1;
    return control;
}

void BackgroundControl::onCreate() {
    if (DataHolder::selection().selectedMap == 0) DataHolder::selection().selectedMap = 1;
    const auto& chosen = DataHolder::selection().selectedMap == 1   ? bg1
                         : DataHolder::selection().selectedMap == 2 ? bg2
                                                                    : std::vector<engine::GameObject*>{};
    for (auto* object : chosen) object->setActive(true);
}

}  // namespace game
