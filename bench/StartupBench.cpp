// Start-up of a run: the store opened, every designer file loaded and
// checked, every model loaded by the data root, the first scene built.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameRun.h"
#include "engine/core/Clock.h"
#include "game/items/Inventory.h"
#include "game/menus/inventory/ItemQa.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace {

const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tw-startup-bench";

std::unique_ptr<app::GameRun> launch() {
    app::Options options;
    options.dataDir = dir;
    options.seeded = true;
    options.seed = 7;
    return std::make_unique<app::GameRun>(
        options, std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0)));
}

// A save as a long-played game leaves it: a full bag of equipment,
// materials and scrolls, every model stored.
void fillSave() {
    std::filesystem::remove_all(dir);
    auto run = launch();
    for (int i = 0; i < 40; ++i) game::giveItem("main", "ARMOR-KAIRO-BLUE", 1);
    for (const char* code : {"VAI-THO", "THAO-MOC", "DA-THU", "LONG-VU", "GO-TRON", "DA-VU-TRU"})
        game::giveItem("res", code, 99);
    for (const char* code : {"ARMOR-KAIRO-GREEN-SCROLL", "RING-KAIRO-BLUE-SCROLL"})
        game::giveItem("scroll", code, 5);
    run->store().flush();
}

void BM_StartupEmptyStore(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
        auto run = launch();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupEmptyStore)->Unit(benchmark::kMillisecond);

void BM_StartupFullStore(benchmark::State& state) {
    fillSave();
    for (auto _ : state) {
        auto run = launch();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupFullStore)->Unit(benchmark::kMillisecond);

// The largest model, the inventory of a full save, to and from its JSON.
void BM_InventoryJson(benchmark::State& state) {
    fillSave();
    auto run = launch();
    auto& inventory = *game::DataHolder::Instance()->inventory;
    for (auto _ : state) {
        const std::string text = inventory.toJson();
        benchmark::DoNotOptimize(inventory.fromJson(text));
    }
    state.counters["bytes"] = static_cast<double>(inventory.toJson().size());
}
BENCHMARK(BM_InventoryJson)->Unit(benchmark::kMicrosecond);

}  // namespace
