// Drawing a busy frame in a real window: with SDL's software renderer, and
// with the renderer SDL picks by itself (on a machine without a GPU, OpenGL
// on Mesa's software rasteriser). Run under SDL_VIDEODRIVER=offscreen.
// The argument picks the frame's parts: 1 rigs, 2 widgets, 4 texts, 7 all.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BusyFrame.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/FrameCollector.h"

namespace {

void drawBusyFrame(benchmark::State& state, const char* driver) {
    if (driver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    engine::SdlPlatform window({1280, 720, "bench"});
    engine::Engine engine(std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 12, 20)), 1);
    bench::buildBusyFrame(engine, static_cast<int>(state.range(0)));
    engine::FrameCollector collector;
    engine::RenderFrame frame;
    engine.step();
    collector.collect(engine.scenes(), frame);
    for (auto _ : state) window.present(frame);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

void BM_DrawBusyFrameSoftware(benchmark::State& state) { drawBusyFrame(state, "software"); }
BENCHMARK(BM_DrawBusyFrameSoftware)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(4)->Arg(7);

void BM_DrawBusyFrameDefaultRenderer(benchmark::State& state) { drawBusyFrame(state, nullptr); }
BENCHMARK(BM_DrawBusyFrameDefaultRenderer)->Unit(benchmark::kMillisecond)->Arg(7);

}  // namespace
