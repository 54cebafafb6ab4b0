// tarrowind: the game in a window, or headless under a console script.

#include <chrono>
#include <iostream>

#include "app/BattleReplay.h"
#include "app/Console.h"
#include "app/DataFolder.h"
#include "app/FramePacer.h"
#include "app/Options.h"
#include "app/PlayLaunch.h"
#include "app/SaveTransfer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/window/Window.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "game/data/GameTitle.h"
#include "game/data/LevelData.h"

namespace {

// Runs the --exec script. "-" reads standard input line by line and runs
// each line as soon as it arrives, so a harness can read what a command
// printed before it sends the next one.
void runScript(app::Console& console, const std::string& script) {
    if (script != "-") {
        console.runScript(script);
        return;
    }
    for (std::string line; std::getline(std::cin, line);)
        if (!console.runScript(line)) return;
}

// --play: the level started as its pre-play's play button would, before
// any script; a refusal leaves the player in the menu.
void playFromCommandLine(app::Console& console, const app::Options& options) {
    if (!options.play) return;
    auto& run = console.game();
    if (!run.assets().level(game::LevelData::assetPath(options.play->name())))
        throw std::invalid_argument("--play: no such level: " + options.play->name());
    if (auto refusal = app::startLevel(run, *options.play))
        std::cerr << "tarrowind: --play: " << *refusal << "\n";
}

int runHeadless(const app::Options& options) {
    if (options.replay) return app::replayBattle(options, {}, std::cout);
    app::Console console(options, std::cout);
    playFromCommandLine(console, options);
    if (options.script) runScript(console, *options.script);
    return 0;
}

// Real time drives the fixed-step loop. The loop paces itself at the
// window's frame interval whatever the renderer says of vsync: some drivers
// claim it and never wait.
void playInWindow(app::Console& console, engine::Window& window) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    app::FramePacer pacer;
    for (;;) {
        auto& run = console.game();
        const auto now = Clock::now();
        run.advance(std::chrono::duration<double>(now - last).count());
        last = now;
        if (run.engine().service<engine::Application>()->quitRequested()) return;
        pacer.wait(window.frameInterval());
    }
}

int runWindow(const app::Options& options) {
    const auto window =
        engine::Window::open({options.windowWidth, options.windowHeight, game::gameTitle, options.renderer});
    app::Frontend frontend{
        window.get(), [&window](const engine::Time* time) { return window->openAudio(time); }, {}};
    if (options.paced) frontend.frameInterval = [&window] { return window->frameInterval(); };
    if (options.replay) return app::replayBattle(options, frontend, std::cout);
    app::Console console(options, std::cout, frontend);
    playFromCommandLine(console, options);
    // A script runs in the window (for screenshots under the offscreen
    // driver) and ends the run; without one the player plays.
    if (options.script) {
        runScript(console, *options.script);
        return 0;
    }
    playInWindow(console, *window);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = app::Options::parse(argc, argv);
        if (options.help) {
            std::cout << app::Options::usage();
            return 0;
        }
        app::openLog(options.dataDir, options.dev);
        if (options.exportSave) {
            app::SaveTransfer::exportSave(options, std::cout);
            return 0;
        }
        if (options.importSave) {
            app::SaveTransfer::importSave(options, std::cout);
            return 0;
        }
        if (options.headless) return runHeadless(options);
        return runWindow(options);
    } catch (const std::invalid_argument& e) {
        std::cerr << "tarrowind: " << e.what() << "\n";
        return 2;
    } catch (const app::ConsoleError& e) {
        std::cerr << "tarrowind: " << e.what() << "\n";
        return 2;
    } catch (const game::ContentError& e) {
        std::cerr << "tarrowind: " << e.what() << "\n";
        return 1;
    } catch (const std::runtime_error& e) {
        std::cerr << "tarrowind: " << e.what() << "\n";
        return 1;
    }
}
