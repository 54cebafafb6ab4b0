#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/BattleCommands.h"
#include "app/DataFolder.h"
#include "app/GameRun.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/data/Prefs.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "game/scenes/GamePlayScene.h"

namespace {

// A whole level played headless by the bot: 2-20 on Hard, the last and
// hardest battle, by a top-level hero, from the menu's play through the
// loading screen, the fight and the result back to the menu. Each
// iteration's time is the wall time of that whole round (the game run it
// starts from is made before the clock starts and dropped after it stops);
// `speedup` is the game seconds of the battles over the same wall time
// (10,000 wanted).
void BM_BattleBotHard2_20(benchmark::State& state) {
    // A folder of this process's own: runs side by side must not empty each other's.
    const auto dir = std::filesystem::temp_directory_path() / ("tw-battle-bench-" + std::to_string(getpid()));
    double gameSeconds = 0, wallSeconds = 0;
    int battles = 0, victories = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        app::Options options;
        options.dataDir = dir;
        options.seeded = true;
        options.seed = 7;
        app::openLog(dir, false);  // as the game does: lines into the data folder, not a terminal
        auto run = std::make_unique<app::GameRun>(
            options,
            std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0)));
        game::Prefs::store().setInt("theFirstGamePlay", 1);  // the tutorial battle is not measured
        // A hero of the top level, so the bot fights the whole level to its end.
        auto& player = *game::DataHolder::Instance()->playerData;
        while (player.getNextLevelExp() > 0) player.addExp(player.getNextLevelExp());
        auto& scenes = run->engine().scenes();
        auto& session = run->session();
        if (!scenes.hasScene("GamePlay"))
            scenes.registerScene("GamePlay",
                                 [&session](engine::Scene& s) { game::buildGamePlayScene(s, session); });
        // The run's first frame starts the menu and the run's services (the
        // ads' interval is stored then): once per run, not part of a battle.
        run->run(engine::Time::fixedStep);
        const auto start = std::chrono::steady_clock::now();
        const auto refusal = app::playBattle(*run, *app::LevelChoice::parse("2-20", "2"),
                                             app::BattleMode::Bot, [&](const app::BattleReport& r) {
                                                 gameSeconds += r.gameSeconds;
                                                 ++battles;
                                                 victories += r.result == "Victory";
                                             });
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        wallSeconds += wall;
        if (refusal) state.SkipWithError(refusal->c_str());
        run.reset();
        engine::Log::closeFile();
        std::filesystem::remove_all(dir);
    }
    if (battles == 0) return;
    state.counters["gameSeconds"] = gameSeconds / battles;
    state.counters["victories"] = victories;
    state.counters["speedup"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_BattleBotHard2_20)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace
