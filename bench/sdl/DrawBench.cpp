// Drawing a busy frame in a real window: with SDL's software renderer, and
// with the renderer SDL picks by itself (on a machine without a GPU, OpenGL
// on Mesa's software rasteriser). Run under SDL_VIDEODRIVER=offscreen.
// The argument picks the frame's parts: 1 rigs, 2 widgets, 4 texts, 7 all.
// A real battle frame is drawn too: 1-5 on Easy, 20 s into the bot's fight.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/BattleCommands.h"
#include "app/GameRun.h"
#include "app/PlayLaunch.h"
#include "bench/BusyFrame.h"
#include "game/data/DataHolder.h"
#include "game/data/Prefs.h"
#include "game/player/PlayerData.h"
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

// The battle scene as a player sees it in the middle of a fight: the arena,
// the hero and a turn of enemies, pickups, effects and the whole HUD.
void BM_DrawBattleFrameSoftware(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const auto dir = std::filesystem::temp_directory_path() / "tw-draw-bench";
    std::filesystem::remove_all(dir);
    {
        engine::SdlPlatform window({1280, 720, "bench"});
        app::Options options;
        options.dataDir = dir;
        options.seeded = true;
        options.seed = 3;
        app::GameRun run(options, std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 12, 20, 10)),
                         app::Frontend{&window, nullptr});
        game::Prefs::store().setInt("theFirstGamePlay", 1);
        auto& player = *game::DataHolder::Instance()->playerData;
        for (int i = 0; i < 12; ++i) player.addExp(player.getNextLevelExp());  // lives through the turn
        if (app::startLevel(run, *app::LevelChoice::parse("1-5", "0"))) state.SkipWithError("1-5 was refused");
        app::fightToResult(run, app::BattleMode::Bot, [](const app::BattleReport&) {}, 20.0);
        const engine::RenderFrame& frame = run.collectFrame();
        state.counters["items"] = static_cast<double>(frame.items().size());
        for (auto _ : state) window.present(frame);
    }
    std::filesystem::remove_all(dir);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}
BENCHMARK(BM_DrawBattleFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
