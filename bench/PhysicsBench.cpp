// The trigger physics' cost to the frame: one physics step (shapes from
// transforms, sort and sweep on x, contact diff, callbacks) for a battle
// strip with boxes and circles at a constant density, and for a crowd
// packed into a short arena. A tenth of the objects move each frame, so
// contacts begin and end as they do in a fight.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

class CountingListener : public Component, public ContactListener {
  public:
    void onTriggerEnter(GameObject&) override { ++begins; }
    long begins = 0;
};

void stepColliders(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float width = static_cast<float>(state.range(1));
    Engine engine{std::make_unique<FixedClock>(DateTime::fromCivil(2026, 12, 20)), 7};
    engine.scenes().registerScene("Battle", [](Scene&) {});
    Scene& scene = engine.scenes().loadScene("Battle");
    PhysicsWorld& world = PhysicsWorld::of(engine);

    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(0, width), y(-2, 2);
    std::vector<GameObject*> objects;
    for (int i = 0; i < count; ++i) {
        auto& o = scene.createObject("Collider");
        o.transform().position = {x(rng), y(rng), 0};
        if (i % 2)
            o.addComponent<BoxCollider>(Vec2{1, 2});
        else
            o.addComponent<CircleCollider>(0.4f);
        if (i % 4 == 0) o.addComponent<CountingListener>();
        objects.push_back(&o);
    }
    world.step(1.0f / 60);

    int frame = 0;
    for (auto _ : state) {
        const float dx = (frame++ % 2) ? 0.3f : -0.3f;
        for (size_t i = frame % 10; i < objects.size(); i += 10) objects[i]->transform().position.x += dx;
        world.step(1.0f / 60);
    }
    state.counters["contacts"] = static_cast<double>(world.contactCount());
}

}  // namespace

BENCHMARK(stepColliders)
    ->ArgNames({"colliders", "width"})
    ->Args({100, 50})
    ->Args({1000, 500})
    ->Args({100, 10})
    ->Unit(benchmark::kMicrosecond);
