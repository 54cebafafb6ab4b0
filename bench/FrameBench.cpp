#include <benchmark/benchmark.h>

#include "bench/BusyFrame.h"
#include "engine/render/FrameCollector.h"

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
        benchmark::DoNotOptimize(frame.items.data());
    }
    state.counters["items"] = static_cast<double>(frame.items.size());
}
BENCHMARK(BM_CollectBusyFrame)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(2)->Arg(4)->Arg(7);

}  // namespace
