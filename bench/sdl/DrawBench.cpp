// Drawing a busy frame in a real window: with SDL's software renderer, and
// with the renderer SDL picks by itself (on a machine without a GPU, OpenGL
// on Mesa's software rasteriser). Run under SDL_VIDEODRIVER=offscreen.
// The argument picks the frame's parts: 1 rigs, 2 widgets, 4 texts, 7 all.
// A real battle frame is drawn too: 1-5 on Easy, 20 s into the bot's fight,
// in full each time and as the fight goes on; and the idle main menu.
// Every benchmark reports the process's CPU per frame ("processCpuMs"),
// the rasteriser's worker threads included.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/BattleCommands.h"
#include "app/GameRun.h"
#include "app/PlayLaunch.h"
#include "bench/BusyFrame.h"
#include "bench/ProcessCpu.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/FrameCollector.h"
#include "game/data/Prefs.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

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
    bench::ProcessCpuCounter cpu(state);
    for (auto _ : state) {
        window.invalidate();
        window.present(frame);
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

void BM_DrawBusyFrameSoftware(benchmark::State& state) {
    drawBusyFrame(state, "software");
}
BENCHMARK(BM_DrawBusyFrameSoftware)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(4)->Arg(7);

void BM_DrawBusyFrameDefaultRenderer(benchmark::State& state) {
    drawBusyFrame(state, nullptr);
}
BENCHMARK(BM_DrawBusyFrameDefaultRenderer)->Unit(benchmark::kMillisecond)->Arg(7);

/// A 1280×720 window, made by SDL's software renderer.
engine::SdlPlatform::Settings softwareWindow() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    return {1280, 720, "bench"};
}

/// A run in a window under SDL's software renderer, on a fixed clock.
struct WindowRun {
    explicit WindowRun(const char* dataFolder)
        : dir(std::filesystem::temp_directory_path() / dataFolder), window(softwareWindow()) {
        std::filesystem::remove_all(dir);
        app::Options options;
        options.dataDir = dir;
        options.seeded = true;
        options.seed = 3;
        run = std::make_unique<app::GameRun>(
            options, std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 12, 20, 10)),
            app::Frontend{&window, nullptr, {}});
    }
    ~WindowRun() {
        run.reset();
        std::filesystem::remove_all(dir);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
    /// 1-5 on Easy, 20 s into the bot's fight, by a hero who lives through the turn.
    bool enterBattle() {
        game::Prefs::store().setInt("theFirstGamePlay", 1);
        auto& player = *game::DataHolder::Instance()->playerData;
        for (int i = 0; i < 12; ++i) player.addExp(player.getNextLevelExp());
        if (app::startLevel(*run, *app::LevelChoice::parse("1-5", "0"))) return false;
        app::fightToResult(
            *run, app::BattleMode::Bot, [](const app::BattleReport&) {}, 20.0);
        return true;
    }

    std::filesystem::path dir;
    engine::SdlPlatform window;
    std::unique_ptr<app::GameRun> run;
};

// The battle scene as a player sees it in the middle of a fight: the arena,
// the hero and a turn of enemies, pickups, effects and the whole HUD, drawn
// in full every time.
void BM_DrawBattleFrameSoftware(benchmark::State& state) {
    WindowRun w("tw-draw-bench");
    if (!w.enterBattle()) return state.SkipWithError("1-5 was refused");
    const engine::RenderFrame& frame = w.run->collectFrame();
    state.counters["items"] = static_cast<double>(frame.items().size());
    bench::ProcessCpuCounter cpu(state);
    for (auto _ : state) {
        w.window.invalidate();
        w.window.present(frame);
    }
}
BENCHMARK(BM_DrawBattleFrameSoftware)->Unit(benchmark::kMillisecond);

// The same fight going on: a game step, collecting and showing each frame,
// as the window's loop does.
void BM_PlayBattleFrameSoftware(benchmark::State& state) {
    WindowRun w("tw-play-bench");
    if (!w.enterBattle()) return state.SkipWithError("1-5 was refused");
    bench::ProcessCpuCounter cpu(state);
    for (auto _ : state) {
        w.run->engine().step();
        w.window.present(w.run->collectFrame());
    }
}
BENCHMARK(BM_PlayBattleFrameSoftware)->Unit(benchmark::kMillisecond);

// The main menu left alone (a new player's name prompt over it): only what
// moves is drawn again.
void BM_IdleMenuFrameSoftware(benchmark::State& state) {
    WindowRun w("tw-menu-bench");
    w.run->run(1);
    bench::ProcessCpuCounter cpu(state);
    for (auto _ : state) {
        w.run->engine().step();
        w.window.present(w.run->collectFrame());
    }
}
BENCHMARK(BM_IdleMenuFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
