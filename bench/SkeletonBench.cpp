// Posing and drawing the rigs of a busy battle: 30 animated characters.
#include <benchmark/benchmark.h>

#include "engine/anim/RigCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/SoftwareRaster.h"

namespace {

using namespace engine;

// Thirty characters built from six rig and clip pairs, five of each pair; the cache shares rigs by
// name, so only five rigs are loaded. `anims` holds plain pointers to components of the scene's
// objects, so they are of use only while `engine` lives.
struct Battle {
    Engine engine{std::make_unique<FixedClock>(DateTime::fromCivil(2026, 1, 1, 12, 0, 0)), 1};
    RigCache rigs{TW_SOURCE_DIR "/content/rigs"};
    std::vector<SkeletonAnimation*> anims;

    Battle() {
        engine.scenes().registerScene("Bench", [](Scene&) {});
        Scene& scene = engine.scenes().loadScene("Bench");
        const char* kinds[][2] = {{"hero", "move"},   {"enemy", "walk"}, {"enemy", "attack"},
                                  {"boss", "attack"}, {"pet", "attack"}, {"effect", "impact"}};
        for (int i = 0; i < 30; ++i) {
            const auto& kind = kinds[i % 6];
            GameObject& object = scene.createObject("Rig" + std::to_string(i));
            // Three rows of ten: x runs from -5 to 4 and, by integer division, y from -1 to 1. Rig
            // 23 stands at (-2, 1).
            object.transform().position = {float(i % 10) - 5, float(i / 10) - 1, 0};
            // Six is even, so a pair's turn never varies: the walking enemy, the boss and the
            // effect are always turned, the other three never.
            object.transform().rotationY = i % 2 ? 180.f : 0.f;
            auto& anim = object.addComponent<SkeletonAnimation>(rigs.get(kind[0]));
            anim.play(kind[1], true);
            anims.push_back(&anim);
        }
    }
};

void BM_Evaluate30RigsAndDraw(benchmark::State& state) {
    Battle battle;
    RenderFrame frame;
    size_t vertices = 0;
    for (auto _ : state) {
        frame.clear();
        for (SkeletonAnimation* anim : battle.anims) {
            // A fixed step, taken without engine.step(), keeps the rest of the engine's frame out
            // of the measurement and the poses independent of the machine's speed.
            anim->state().update(1.f / 60);
            anim->draw(frame);
        }
        // Starts again in each iteration, so the counter reports one frame's vertices and not the
        // sum over the run.
        vertices = 0;
        for (const auto& item : frame.items()) vertices += item.mesh.vertices.size();
        benchmark::DoNotOptimize(frame.items().data());
    }
    state.counters["vertices"] = double(vertices);
}
BENCHMARK(BM_Evaluate30RigsAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Rasterising the main menu's breathing hero on the CPU over its own
// rectangle, one pose of its idle clip after another: the part of an idle
// menu's frame that the picture's other layers do not add.
void BM_RasteriseMenuHero(benchmark::State& state) {
    Engine engine{std::make_unique<FixedClock>(DateTime::fromCivil(2026, 1, 1, 12, 0, 0)), 1};
    RigCache rigs{TW_SOURCE_DIR "/content/rigs"};
    engine.scenes().registerScene("Bench", [](Scene&) {});
    GameObject& object = engine.scenes().loadScene("Bench").createObject("Hero");
    object.transform().position = {-4.6f, -2.7f, 0};  // where the menu stands it
    object.transform().scale = {1.6f, 1.6f, 1};
    auto& hero = object.addComponent<SkeletonAnimation>(rigs.get("hero"));
    hero.play("idle", true);
    RenderFrame frame;
    SoftwareRaster raster;
    raster.resize(1280, 720);
    const SoftwareRaster::Clip rect{240, 300, 430, 570};
    for (auto _ : state) {
        // Posing and mesh building happen with the timer stopped; only the clear and the
        // rasterising are measured.
        state.PauseTiming();
        hero.state().update(1.f / 60);
        frame.clear();
        hero.draw(frame);
        state.ResumeTiming();
        raster.clear(rect, frame.clearColor);
        // The hero is the only thing drawn since the frame was cleared, so its mesh is the first
        // item; draw() must have added one.
        raster.mesh(rect, frame.items().front(), frame);
        benchmark::DoNotOptimize(raster.pixels());
    }
}
BENCHMARK(BM_RasteriseMenuHero)->Unit(benchmark::kMicrosecond);

}  // namespace
