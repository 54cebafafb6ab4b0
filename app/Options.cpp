/*
 * Turns the command line into an Options value, and clock texts into moments and back. parse walks
 * the arguments once from left to right, then judges the combinations that no single option can,
 * and fills in the data folder last, because the places it may ask depend on flags that can stand
 * anywhere on the line. A bad option leaves parse as std::invalid_argument, while parseClockText
 * and number only report failure and let the caller word the message.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/platform/window/Window.h"

namespace app {
namespace {

bool number(const std::string& text, size_t pos, size_t width, int& out) {
    if (pos + width > text.size()) return false;
    auto [end, ec] = std::from_chars(text.data() + pos, text.data() + pos + width, out);
    // from_chars stops at the first character it cannot use, so the end is compared too: "1x" at
    // width 2 yields 1 but stops one short and is refused. Width 0 fails as well, since an empty
    // range holds no number.
    return ec == std::errc() && end == text.data() + pos + width;
}

}  // namespace

std::optional<engine::DateTime> parseClockText(const std::string& t) {
    int y, mo, d, h, mi, s;
    // The length is tested first, so every fixed position read after it exists.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return {};
    if (!number(t, 0, 4, y) || !number(t, 5, 2, mo) || !number(t, 8, 2, d) || !number(t, 11, 2, h) ||
        !number(t, 14, 2, mi) || !number(t, 17, 2, s))
        return {};
    if (h > 23 || mi > 59 || s > 59) return {};
    // A date that fromCivil rejects with std::out_of_range becomes nothing, just like a malformed
    // text.
    try {
        return engine::DateTime::fromCivil(y, mo, d, h, mi, s, engine::DateTime::Kind::Local);
    } catch (const std::out_of_range&) {
        return {};
    }
}

std::string clockRefusal(engine::DateTime moment) {
    // 9998-12-31T23:59:59 is the last second accepted.
    if (moment.civil().year < 9999) return "";
    return "the clock must be before 9999-01-01T00:00:00, got " + clockText(moment);
}

std::string clockText(engine::DateTime moment) {
    const auto c = moment.civil();
    char buf[32];
    // The zero padding yields the 19-character layout parseClockText reads, such as
    // 2024-03-05T07:08:09.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return buf;
}

std::filesystem::path Options::defaultDataDir(const DataDirSources& sources) {
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = sources.environment("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tarrowind";
    if (const char* home = sources.environment("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/tarrowind";
    // The function itself may be empty, so it is tested before the call; when it returns no folder
    // the relative path below is used.
    if (sources.preferencePath)
        if (auto folder = sources.preferencePath()) return *folder;
    return ".local/share/tarrowind";
}

namespace {

// Only a run that opens a window asks SDL: the others never load it.
Options::DataDirSources runSources(const Options& o) {
    Options::DataDirSources sources{[](const char* name) { return std::getenv(name); }, {}};
    if (!o.headless && !o.help && !o.exportSave && !o.importSave)
        sources.preferencePath = [] { return engine::Window::preferencePath("tarrowind"); };
    return sources;
}

}  // namespace

const char* Options::usage() {
    return "usage: tarrowind [--data-dir DIR] [--clock YYYY-MM-DDTHH:MM:SS] [--seed N] [--dev] [--headless]\n"
           "                 [--play LEVEL DIFFICULTY] [--exec SCRIPT] [--window-size WxH] [--mute]\n"
           "                 [--replay FILE] [--content DIR]... [--export-save FILE | --import-save FILE]\n"
           "                 [--renderer software|gpu] [--paced] [--help]\n"
           "Without --headless the game opens its window. README.md explains each option\n"
           "and the console's commands (tarrowind --headless --exec help lists them).\n";
}

Options Options::parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            // Advancing i makes the loop skip the value. The next argument is taken whatever it
            // looks like, so "--data-dir --dev" names a folder "--dev".
            if (i + 1 >= argc) throw std::invalid_argument("option " + arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--data-dir") {
            o.dataDir = value();
            if (o.dataDir.empty()) throw std::invalid_argument("--data-dir wants a folder");
        } else if (arg == "--clock") {
            const std::string text = value();
            o.clock = parseClockText(text);
            if (!o.clock) throw std::invalid_argument("--clock wants YYYY-MM-DDTHH:MM:SS, got " + text);
            if (std::string refusal = clockRefusal(*o.clock); !refusal.empty())
                throw std::invalid_argument("--clock: " + refusal);
        } else if (arg == "--seed") {
            const std::string text = value();
            // The target is unsigned, so a minus sign does not parse, and a number over 64 bits
            // comes back as an error code. The end test refuses trailing text such as "12x".
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), o.seed);
            if (ec != std::errc() || end != text.data() + text.size() || text.empty())
                throw std::invalid_argument("--seed wants a non-negative integer, got " + text);
            // Tells an explicit --seed 0 from no seed at all, as seed is 0 in both.
            o.seeded = true;
        } else if (arg == "--dev") {
            o.dev = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--mute") {
            o.mute = true;
        } else if (arg == "--paced") {
            o.paced = true;
        } else if (arg == "--renderer") {
            const std::string word = value();
            const auto request = engine::parseRendererRequest(word);
            if (!request) throw std::invalid_argument("--renderer wants software or gpu, got " + word);
            o.renderer = *request;
        } else if (arg == "--window-size") {
            const std::string text = value();
            const auto x = text.find('x');
            int w = 0, h = 0;
            // For "1280x720" x is 4: the width is read from 4 characters at 0, the height from 3
            // at 5. The npos test must stay first, because the later positions are computed from
            // x.
            if (x == std::string::npos || !number(text, 0, x, w) ||
                !number(text, x + 1, text.size() - x - 1, h) || w < 160 || h < 160 || w > 8192 || h > 8192)
                throw std::invalid_argument("--window-size wants WIDTHxHEIGHT, got " + text);
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (arg == "--play") {
            // Declarators are initialised in order, so the level is read before the difficulty; as
            // two arguments of one call their order would be unspecified.
            const std::string level = value(), difficulty = value();
            o.play = LevelChoice::parse(level, difficulty);
            if (!o.play)
                throw std::invalid_argument("--play wants a level and a difficulty (0, 1, 2), got " + level +
                                            " " + difficulty);
        } else if (arg == "--content") {
            // Repeats accumulate in command-line order, whereas repeating a single-valued option
            // replaces its earlier value.
            o.contentDirs.emplace_back(value());
        } else if (arg == "--export-save") {
            o.exportSave = value();
        } else if (arg == "--import-save") {
            o.importSave = value();
        } else if (arg == "--replay") {
            o.replay = value();
        } else if (arg == "--exec") {
            o.script = value();
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else {
            throw std::invalid_argument("unknown option " + arg);
        }
    }
    // Checked after the loop so that the order of the options does not matter.
    if (o.exportSave && o.importSave)
        throw std::invalid_argument("--export-save and --import-save: one at a time");
    if (o.replay && (o.play || o.script))
        throw std::invalid_argument("--replay plays alone: no --play or --exec");
    // An empty --data-dir was refused above, so an empty path here means the option was not given.
    if (o.dataDir.empty()) o.dataDir = defaultDataDir(runSources(o));
    return o;
}

}  // namespace app
