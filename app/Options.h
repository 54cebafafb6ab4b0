#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/LevelChoice.h"
#include "engine/core/DateTime.h"
#include "engine/platform/window/RendererChoice.h"

namespace app {

/// The command line:
///   tarrowind [--data-dir DIR] [--clock YYYY-MM-DDTHH:MM:SS] [--seed N]
///             [--dev] [--headless] [--play LEVEL DIFFICULTY] [--exec SCRIPT]
///             [--window-size WxH] [--mute] [--replay FILE] [--content DIR]...
///             [--export-save FILE | --import-save FILE] [--renderer software|gpu] [--paced]
struct Options {
    std::filesystem::path dataDir;
    std::optional<engine::DateTime> clock;
    uint64_t seed = 0;
    bool seeded = false;
    bool dev = false;
    bool headless = false;
    bool mute = false;                      // --mute: no sound device opened, no clip made
    int windowWidth = 0, windowHeight = 0;  // --window-size WxH; 0: fit the display
    std::optional<std::string> script;      // "-" reads standard input
    std::optional<LevelChoice> play;        // start straight in this level, as its play button would
    /// --content DIR, repeatable: content folders over the built-in one, later ones winning.
    std::vector<std::filesystem::path> contentDirs;
    /// --replay FILE: play a recorded battle again, print its line and whether it matches.
    std::optional<std::filesystem::path> replay;
    /// --export-save FILE, --import-save FILE: the whole save to or from one file, then exit.
    std::optional<std::filesystem::path> exportSave, importSave;
    engine::RendererRequest renderer = engine::RendererRequest::Automatic;  // --renderer
    bool paced = false;  // --paced: a script's frames in a window follow the window's frame interval
    bool help = false;   // --help: print the usage and do nothing else

    /// The command line's usage, as --help prints it.
    static const char* usage();

    /// Throws std::invalid_argument with a one-line message for a bad option.
    static Options parse(int argc, char** argv);
    /// Where the data folder is looked for when no --data-dir is given.
    struct DataDirSources {
        std::function<const char*(const char* name)> environment;  // a variable, or null
        /// The platform's folder for the game's files (SDL's preference
        /// path); empty where the run must not ask, as a headless one.
        std::function<std::optional<std::filesystem::path>()> preferencePath;
    };
    /// $XDG_DATA_HOME/tarrowind, else $HOME/.local/share/tarrowind, else the
    /// preference path (a phone sets neither), else .local/share/tarrowind
    /// under the working folder.
    static std::filesystem::path defaultDataDir(const DataDirSources& sources);
};

/// "YYYY-MM-DDTHH:MM:SS" as a local moment; nothing when malformed.
std::optional<engine::DateTime> parseClockText(const std::string& text);
/// The latest clock a run may start from or be set to: a year before the
/// calendar ends, so every countdown and timer the game starts stays within
/// it. "" when `moment` is fine, otherwise why it is refused.
std::string clockRefusal(engine::DateTime moment);
std::string clockText(engine::DateTime moment);

}  // namespace app
