#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Options.h"

namespace app {

/// A command that cannot run as written (unknown command or operation, a
/// malformed argument). The script stops and the process exits with 2.
class ConsoleError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The automation console: runs commands separated by ";" or new lines
/// against a running game. Queries print one value per line on `out`;
/// logs go to standard error.
class Console {
  public:
    /// Starts the game, in the window and with the sound of `frontend` when
    /// given. Throws game::ContentError for bad designer data.
    Console(Options options, std::ostream& out, Frontend frontend = {});
    ~Console();

    /// One command's words after its name, and the raw rest of the line.
    struct Line {
        std::vector<std::string> words;
        std::string rest;  // everything after the command name, spaces kept
    };
    using Handler = std::function<void(const Line&)>;
    void addCommand(std::string name, std::string usage, Handler handler);

    /// Runs a whole script. Returns false when `quit` ended it early.
    /// Throws ConsoleError for the first malformed command.
    bool runScript(const std::string& script);
    /// Runs one command; false for `quit`.
    bool runCommand(const std::string& command);

    GameRun& game() { return *run_; }
    std::ostream& out() { return out_; }
    /// Ends the running game as quitting would and starts it again from the
    /// store, on the same clock.
    void restart();

  private:
    void addCoreCommands();
    /// Runs a store command; a value the store refuses as too large prints
    /// "error: SAVE_TOO_LARGE", as a game operation's refusal does.
    void storeValue(const std::function<void()>& set);
    std::unique_ptr<engine::Clock> makeClock(std::optional<engine::DateTime> start) const;

    Options options_;
    std::ostream& out_;
    Frontend frontend_;
    std::unique_ptr<GameRun> run_;
    struct Command {
        std::string usage;
        Handler handler;
    };
    std::map<std::string, Command> commands_;
    bool quit_ = false;
};

/// Splits a script into commands on ";" and new lines, trimmed, empty ones dropped.
std::vector<std::string> splitScript(const std::string& script);

}  // namespace app
