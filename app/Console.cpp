/*
 * Turns script text into calls on a running game. splitScript cuts the text into commands,
 * runCommand looks each one up by name and passes its words and raw rest to the handler, and the
 * handlers write their answers to out_. Handlers reach the game through the console's run_ at the
 * time of the call, so they keep working after restart has replaced it. A ConsoleError leaves
 * runScript and ends the script, while a GameError from call or give is printed and the script
 * goes on.
 */
#include "app/Console.h"

#include <ostream>
#include <sstream>

#include "app/BattleCommands.h"
#include "app/RunCommands.h"
#include "app/ServiceCommands.h"
#include "app/SettableClock.h"
#include "app/ShopCommands.h"
#include "app/ViewCommands.h"
#include "game/data/GameError.h"
#include "game/menus/inventory/ItemQa.h"

namespace app {
namespace {

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    // Text of blanks alone gives an empty string, which splitScript then drops. Past this point a
    // last non-blank character must exist: for " get a " first is 1, last is 5, and the 5
    // characters "get a" remain.
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

void expectWords(const Console::Line& line, size_t count, const std::string& usage) {
    if (line.words.size() != count) throw ConsoleError("usage: " + usage);
}

}  // namespace

std::vector<std::string> splitScript(const std::string& script) {
    std::vector<std::string> commands;
    std::string current;
    for (char c : script) {
        // There is no quoting or escaping, so a text argument in a script cannot contain a
        // semicolon.
        if (c == ';' || c == '\n') {
            if (auto t = trim(current); !t.empty()) commands.push_back(t);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // The last command needs no separator after it.
    if (auto t = trim(current); !t.empty()) commands.push_back(t);
    return commands;
}

Console::Console(Options options, std::ostream& out, Frontend frontend)
    : options_(std::move(options)), out_(out), frontend_(std::move(frontend)) {
    run_ = std::make_unique<GameRun>(options_, makeClock(options_.clock), frontend_);
    addCoreCommands();
    addViewCommands(*this);
    addServiceCommands(*this);
    addBattleCommands(*this);
    addRunCommands(*this);
    addShopCommands(*this);
}

Console::~Console() = default;

std::unique_ptr<engine::Clock> Console::makeClock(std::optional<engine::DateTime> start) const {
    // With a start time the run gets a fixed clock set to it, otherwise a SettableClock.
    if (start) return std::make_unique<engine::FixedClock>(*start);
    return std::make_unique<SettableClock>();
}

void Console::restart() {
    // A fixed clock carries on from where it stands; a real one stays real.
    std::optional<engine::DateTime> now;
    // The time must be read before the run is reset, because the clock belongs to the run's
    // engine.
    if (options_.clock || dynamic_cast<engine::FixedClock*>(&run_->engine().clock()))
        now = run_->engine().clock().now();
    // The old run ends first, since its destructor flushes the store and the new run opens the
    // same data folder. Building the new one before this would have it read the save without those
    // last changes.
    run_.reset();
    run_ = std::make_unique<GameRun>(options_, makeClock(now), frontend_);
}

void Console::addCommand(std::string name, std::string usage, Handler handler) {
    // Adding a name again replaces the earlier command, so a later group can override a core one.
    commands_[std::move(name)] = Command{std::move(usage), std::move(handler)};
}

bool Console::runScript(const std::string& script) {
    // Commands run one by one, so those before a malformed one have already taken effect when
    // ConsoleError is thrown.
    for (const auto& command : splitScript(script))
        if (!runCommand(command)) return false;
    return true;
}

bool Console::runCommand(const std::string& command) {
    std::istringstream words(command);
    std::string name;
    words >> name;
    Line line;
    // The search starts at the length of the name, so the command must begin with its name without
    // leading blanks, as splitScript's trimmed ones do. For "setstring k  a b" the rest is "k  a
    // b" and the words are k, a and b.
    const auto restStart = command.find_first_not_of(" \t", name.size());
    line.rest = restStart == std::string::npos ? "" : command.substr(restStart);
    for (std::string w; words >> w;) line.words.push_back(w);

    auto it = commands_.find(name);
    if (it == commands_.end()) throw ConsoleError("unknown command: " + name);
    it->second.handler(line);
    // Flushed after each command so that a program reading the output through a pipe gets the
    // answer before it sends the next command.
    out_.flush();
    // The wait for the next command is the script's, not a frame's.
    run_->breakFrameIntervals();
    return !quit_;
}

void Console::storeValue(const std::function<void()>& set) {
    try {
        set();
    } catch (const engine::PrefStore::TooLarge&) {
        out_ << "error: SAVE_TOO_LARGE\n";  // the store could not read such a file back
    }
}

void Console::addCoreCommands() {
    addCommand("get", "KEY", [this](const Line& l) {
        expectWords(l, 1, "get KEY");
        auto& store = run_->store();
        out_ << (store.hasKey(l.words[0]) ? store.formatted(l.words[0]) : "<missing>") << "\n";
    });
    addCommand("keys", "", [this](const Line& l) {
        expectWords(l, 0, "keys");
        for (const auto& key : run_->store().keys()) out_ << key << "\n";
    });
    addCommand("setint", "KEY N", [this](const Line& l) {
        expectWords(l, 2, "setint KEY N");
        try {
            // The number is parsed inside the callback. storeValue catches only TooLarge, so a
            // malformed number passes through it to the handler below and stops the script.
            storeValue([&] { run_->store().setInt(l.words[0], game::qa::toInt(l.words[1])); });
        } catch (const game::QaUsageError& e) {
            throw ConsoleError(std::string("setint: ") + e.what());
        }
    });
    addCommand("setfloat", "KEY X", [this](const Line& l) {
        expectWords(l, 2, "setfloat KEY X");
        try {
            storeValue([&] { run_->store().setFloat(l.words[0], game::qa::toFloat(l.words[1])); });
        } catch (const game::QaUsageError& e) {
            throw ConsoleError(std::string("setfloat: ") + e.what());
        }
    });
    addCommand("setstring", "KEY TEXT", [this](const Line& l) {
        if (l.words.empty()) throw ConsoleError("usage: setstring KEY TEXT");
        const auto& key = l.words[0];
        // The text is cut from the raw rest, not joined from the words, so the spaces inside it
        // survive: "k  a b" stores "a b" under k. A key with no text stores an empty string.
        const auto textStart = l.rest.find_first_not_of(" \t", key.size());
        storeValue([&] {
            run_->store().setString(key, textStart == std::string::npos ? "" : l.rest.substr(textStart));
        });
    });
    addCommand("delete", "KEY", [this](const Line& l) {
        expectWords(l, 1, "delete KEY");
        run_->store().deleteKey(l.words[0]);
    });
    addCommand("clock", "[YYYY-MM-DDTHH:MM:SS]", [this](const Line& l) {
        if (l.words.empty()) {
            out_ << clockText(run_->engine().clock().now()) << "\n";
            return;
        }
        expectWords(l, 1, "clock [YYYY-MM-DDTHH:MM:SS]");
        auto moment = parseClockText(l.words[0]);
        if (!moment) throw ConsoleError("clock: not a time: " + l.words[0]);
        // An empty refusal means the moment is accepted. The check comes before set, so a refused
        // time leaves the clock as it was.
        if (std::string refusal = clockRefusal(*moment); !refusal.empty())
            throw ConsoleError("clock: " + refusal);
        run_->engine().clock().set(*moment);
    });
    addCommand("wait", "SECONDS", [this](const Line& l) {
        expectWords(l, 1, "wait SECONDS");
        // Stays at -1 when the word is not a number, so that case and a negative number end in the
        // same error below. The negated comparison there also catches NaN, which a plain seconds <
        // 0 would let through.
        float seconds = -1;
        try {
            seconds = game::qa::toFloat(l.words[0]);
        } catch (const game::QaUsageError&) {
        }
        // A bounded, non-negative wait: a typo must not hang a script.
        if (!(seconds >= 0) || seconds > 1e6)
            throw ConsoleError("wait: not a number of seconds: " + l.words[0]);
        run_->run(seconds);
    });
    addCommand("restart", "", [this](const Line& l) {
        expectWords(l, 0, "restart");
        restart();
    });
    addCommand("call", "NAME ARGS...", [this](const Line& l) {
        if (l.words.empty()) throw ConsoleError("usage: call NAME ARGS...");
        const std::string& name = l.words[0];
        // An unknown operation is a mistake in the script and stops it, unlike a GameError from a
        // known one, which is printed as an answer.
        if (!run_->qa().has(name)) throw ConsoleError("unknown operation: " + name);
        const std::vector<std::string> args(l.words.begin() + 1, l.words.end());
        try {
            out_ << run_->qa().call(name, args) << "\n";
        } catch (const game::GameError& e) {
            out_ << "error: " << e.code() << "\n";
        } catch (const game::QaUsageError& e) {
            throw ConsoleError(name + ": " + e.what());
        }
    });
    addCommand("give", "main|res|scroll|key CODE [N]", [this](const Line& l) {
        if (l.words.size() < 2 || l.words.size() > 3)
            throw ConsoleError("usage: give main|res|scroll|key CODE [N]");
        try {
            // Without a third word one item is given.
            const int count = l.words.size() == 3 ? game::qa::toInt(l.words[2]) : 1;
            out_ << game::giveItem(l.words[0], l.words[1], count) << "\n";
        } catch (const game::GameError& e) {
            out_ << "error: " << e.code() << "\n";
        } catch (const game::QaUsageError& e) {
            throw ConsoleError(std::string("give: ") + e.what());
        }
    });
    addCommand("help", "", [this](const Line&) {
        out_ << "commands:\n";
        for (const auto& [name, command] : commands_) out_ << "  " << name << " " << command.usage << "\n";
        out_ << "operations (call NAME ARGS...):\n";
        for (const auto& line : run_->qa().describe()) out_ << "  " << line << "\n";
    });
    // A harness reading standard input's answers ends each exchange with a
    // marker of its own, so it knows when a command's output is complete.
    addCommand("echo", "TEXT", [this](const Line& l) { out_ << l.rest << "\n"; });
    // Only sets the flag: runCommand still flushes the output, then returns false, which makes
    // runScript stop.
    addCommand("quit", "", [this](const Line&) { quit_ = true; });
}

}  // namespace app
