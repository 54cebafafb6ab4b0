#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

/// An engine with one loaded scene holding a root canvas.
struct UiFixture {
    Engine engine{std::make_unique<FixedClock>(DateTime::fromCivil(2026, 12, 20, 14, 5, 9)), 7};
    Scene& scene;
    GameObject& canvas;

    UiFixture() : scene(load(engine)), canvas(scene.createObject("Canvas")) { canvas.addComponent<Canvas>(); }

    /// A child of `parent` covering `r` (x, y relative to the parent's top left).
    GameObject& widget(const std::string& name, GameObject& parent, UiRect r) {
        GameObject& o = parent.createChild(name);
        o.addComponent<RectTransform>().place({0, 0}, {r.x, r.y}, {r.w, r.h}, {0, 0});
        return o;
    }
    GameObject& widget(const std::string& name, UiRect r) { return widget(name, canvas, r); }

  private:
    static Scene& load(Engine& e) {
        e.scenes().registerScene("Ui", [](Scene&) {});
        return e.scenes().loadScene("Ui");
    }
};

}  // namespace engine::test
