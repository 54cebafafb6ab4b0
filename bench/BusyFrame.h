/*
 * Builds a repeatable scene whose load can be varied. The function provides a rig cache, registers
 * a builder under "Busy" and loads it at once, returning the loaded scene for the benchmark to
 * step and collect. The builder holds the engine by reference and fetches the cache from it, so
 * the cache has to be provided before the load.
 */
#pragma once

// A busy battle-like frame for the rendering benchmarks: 30 animated rigs,
// 300 widgets, 60 texts and 100 trigger colliders in one scene.

#include <memory>
#include <string>

#include "engine/anim/RigCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"

namespace bench {

inline engine::Scene& buildBusyFrame(engine::Engine& engine, int parts = 7) {
    engine.provide<engine::RigCache>(
        std::make_shared<engine::RigCache>(std::string(TW_SOURCE_DIR) + "/content/rigs"));
    engine.scenes().registerScene("Busy", [&engine, parts](engine::Scene& scene) {
        auto& rigs = *engine.service<engine::RigCache>();
        scene.createObject("Camera").addComponent<engine::Camera>().orthographicSize = 5;
        const char* names[] = {"hero", "enemy", "boss", "pet", "effect"};
        // `parts` is a bit mask: 1 adds rigs, 2 panels and 4 labels, so 5 gives rigs and labels
        // without panels. The camera, the boxes and the canvas are there for every value.
        for (int i = 0; i < ((parts & 1) ? 30 : 0); ++i) {
            auto& o = scene.createObject("Rig");
            // Rigs stand ten to a row: number 13 is column 3, row 1, at x = -8 + 5.4 = -2.6 and y
            // = 0.5.
            o.transform().position = {-8.f + (i % 10) * 1.8f, -2.f + (i / 10) * 2.5f, 0};
            if (i % 2) o.transform().rotationY = 180;
            auto& anim = o.addComponent<engine::SkeletonAnimation>(rigs.get(names[i % 5]));
            // Loops the rig's first clip, so each rig needs at least one.
            anim.play(anim.rig()->clips.begin()->first, true);
        }
        for (int i = 0; i < 100; ++i) {
            auto& o = scene.createObject("Box");
            o.transform().position = {(i % 50) * 0.5f, (i / 50) * 1.f, 0};
            o.addComponent<engine::BoxCollider>(engine::Vec2{1, 1}, engine::Vec2{});
        }
        auto& canvas = scene.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        // The red channel is the index cut to eight bits, so panel 256 starts again at 0.
        for (int i = 0; i < ((parts & 2) ? 300 : 0); ++i)
            engine::ui::panel(canvas, "Panel", {(i % 30) * 42.f, (i / 30) * 30.f, 40, 28},
                              {static_cast<uint8_t>(i), 90, 160, 255});
        for (int i = 0; i < ((parts & 4) ? 60 : 0); ++i)
            engine::ui::label(canvas, "Label", {(i % 6) * 210.f, 320 + (i / 6) * 38.f, 200, 34},
                              "<color=#28FF00FF>+" + std::to_string(i * 37) + "</color> damage", 22);
    });
    return engine.scenes().loadScene("Busy");
}

}  // namespace bench
