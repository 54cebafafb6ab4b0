/*
 * Adds console commands that report on the run and switch its paused state. Each handler keeps a
 * reference to the console and asks it for the game when the command is typed, so the console must
 * outlive its handlers. Wrong usage is thrown as ConsoleError before the game is touched.
 */
#include "app/RunCommands.h"

#include <cstdio>
#include <ostream>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Application.h"

namespace app {

std::string statsText(const FrameStats::Summary& s) {
    char text[256];
    // snprintf cuts the text at 255 characters rather than writing past the buffer, so added lines
    // may need a larger one.
    std::snprintf(text, sizeof text,
                  "frames: %zu\nmedian: %.2f ms\np99: %.2f ms\nmax: %.2f ms\nover 25 ms: %zu\n"
                  "longest: update %.2f collect %.2f draw %.2f present %.2f ms\n",
                  s.frames, s.median, s.p99, s.max, s.slow, s.longest.update, s.longest.collect,
                  s.longest.draw, s.longest.present);
    return text;
}

void addRunCommands(Console& console) {
    console.addCommand("audio", "", [&console](const Console::Line& l) {
        if (!l.words.empty()) throw ConsoleError("usage: audio");
        auto& engine = console.game().engine();
        const bool device = engine.service<engine::AudioBackend>()->hasDevice();
        // Only background making counts as made; any other mode prints "silent".
        const bool made =
            engine.service<engine::ClipLibrary>()->making() == engine::ClipLibrary::Making::Background;
        console.out() << "device: " << (device ? "open" : "none") << "\n"
                      << "clips: " << (made ? "made" : "silent") << "\n";
    });
    // What a phone sends when the player leaves the game and comes back.
    console.addCommand("app", "background|foreground", [&console](const Console::Line& l) {
        if (l.words.size() != 1 || (l.words[0] != "background" && l.words[0] != "foreground"))
            throw ConsoleError("usage: app background|foreground");
        auto& application = *console.game().engine().service<engine::Application>();
        application.setPaused(l.words[0] == "background");
        // Prints the state read back from the application, not the word typed.
        console.out() << (application.paused() ? "paused" : "running") << "\n";
    });
    console.addCommand("stats", "", [&console](const Console::Line& l) {
        if (!l.words.empty()) throw ConsoleError("usage: stats");
        console.out() << statsText(console.game().frameStats().summary());
    });
}

}  // namespace app
