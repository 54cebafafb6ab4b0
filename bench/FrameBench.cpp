#include <benchmark/benchmark.h>

#include "bench/BusyFrame.h"
#include "engine/render/FrameCollector.h"
#include "engine/render/SoftwareRaster.h"

namespace {

// Collecting what a busy frame draws (posing rigs, building widget meshes),
// without drawing it. The argument picks the frame's parts: 1 rigs,
// 2 widgets, 4 texts, 7 all of them.
void BM_CollectBusyFrame(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 12, 20)), 1);
    bench::buildBusyFrame(engine, static_cast<int>(state.range(0)));
    engine::FrameCollector collector;
    engine::RenderFrame frame;
    for (auto _ : state) {
        state.PauseTiming();
        engine.step();  // new poses each frame, as in play
        state.ResumeTiming();
        collector.collect(engine.scenes(), frame);
        benchmark::DoNotOptimize(frame.items().data());
    }
    state.counters["items"] = static_cast<double>(frame.items().size());
}
BENCHMARK(BM_CollectBusyFrame)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(2)->Arg(4)->Arg(7);

}  // namespace

namespace {

// Rasterising the collected frame's meshes on the CPU on one thread (the
// window splits the canvas into bands over several); text runs are blended
// by the window backend and are not part of this figure.
void BM_RasteriseBusyFrame(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 12, 20)), 1);
    bench::buildBusyFrame(engine, static_cast<int>(state.range(0)));
    engine::FrameCollector collector;
    engine::RenderFrame frame;
    engine.step();
    collector.collect(engine.scenes(), frame);
    engine::SoftwareRaster raster;
    raster.resize(1280, 720);
    for (auto _ : state) {
        raster.clear(frame.clearColor);
        for (const auto& item : frame.items())
            if (!item.isText) raster.mesh(raster.bounds(), item, frame);
        benchmark::DoNotOptimize(raster.pixels());
    }
}
BENCHMARK(BM_RasteriseBusyFrame)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(7);

}  // namespace
