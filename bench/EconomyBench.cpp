/*
 * Times two player-data operations, recalculating stats and picking up an item, inside a real game
 * run. Each benchmark builds its own Run before the timed loop, with a fixed seed and clock so
 * that repeated runs start alike.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameRun.h"
#include "engine/core/Clock.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace {

// A started game on a fresh data folder, as the tests run it.
struct Run {
    // One fixed name, emptied at both ends of a Run, so only one Run may exist at a time.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tw-economy-bench";
    std::unique_ptr<app::GameRun> game;
    Run() {
        std::filesystem::remove_all(dir);
        app::Options options;
        options.dataDir = dir;
        options.seeded = true;
        options.seed = 7;
        game = std::make_unique<app::GameRun>(
            options,
            std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0)));
    }
    ~Run() {
        // The game goes before its data folder does.
        game.reset();
        std::filesystem::remove_all(dir);
    }
    game::DataHolder& data() { return *game::DataHolder::Instance(); }
};

void BM_ReCalStat(benchmark::State& state) {
    Run run;
    for (auto _ : state) run.data().playerData->reCalStat();
}
BENCHMARK(BM_ReCalStat);

// Every material slot taken by full stacks: a pick-up walks them all and is lost.
void BM_PickUpAItemOnAFullInventory(benchmark::State& state) {
    Run run;
    auto& inv = *run.data().inventory;
    // Opens every slot first, so the loop below can fill them all.
    inv.currentOpenSlotResource = inv.maxSlotMainItem;
    for (int i = 0; i < inv.maxSlotMainItem; ++i)
        inv.pickUpAItem(game::ItemFactory::makeAResItem("CAT", 100));
    // Made outside the loop to keep its construction out of the timing.
    const auto item = game::ItemFactory::makeAResItem("CAT", 250);
    for (auto _ : state) inv.pickUpAItem(item);
}
BENCHMARK(BM_PickUpAItemOnAFullInventory);

}  // namespace
