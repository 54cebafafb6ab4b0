#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::test {

/// Logs "<object>+<other tag>" on contact begin and "<object>-<other tag>"
/// on contact end; `onEnter` runs after the begin is logged.
class ContactProbe : public Component, public ContactListener {
  public:
    explicit ContactProbe(std::vector<std::string>& log) : log_(&log) {}
    std::function<void(GameObject& other)> onEnter;

    void onTriggerEnter(GameObject& other) override {
        log_->push_back(gameObject().name() + "+" + other.tag());
        if (onEnter) onEnter(other);
    }
    void onTriggerExit(GameObject& other) override {
        log_->push_back(gameObject().name() + "-" + other.tag());
    }

  private:
    std::vector<std::string>* log_;
};

/// An engine on a fixed clock with one active scene; physics steps with it.
struct PhysicsFixture {
    Engine engine{std::make_unique<FixedClock>(DateTime::fromCivil(2026, 12, 20, 14, 5, 9)), 7};
    Scene& scene = load(engine);
    PhysicsWorld& world = PhysicsWorld::of(engine);
    std::vector<std::string> log;

    /// An object named `name` tagged `tag` at (x, y) with a contact probe.
    GameObject& object(const std::string& name, const std::string& tag, float x, float y = 0) {
        auto& o = scene.createObject(name);
        o.setTag(tag);
        o.transform().position = {x, y, 0};
        o.addComponent<ContactProbe>(log);
        return o;
    }
    void steps(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }

  private:
    static Scene& load(Engine& e) {
        e.scenes().registerScene("Test", [](Scene&) {});
        return e.scenes().loadScene("Test");
    }
};

}  // namespace engine::test
