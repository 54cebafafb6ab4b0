// The `battle` and `fight` commands: whole battles played headless, by the bot or idle.

#include "app/BattleCommands.h"

#include <cstdlib>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTap.h"
#include "engine/ui/UiInput.h"
#include "game/battle/flow/BattleBot.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/LoadingHelper.h"
#include "game/battle/result/GameResult.h"
#include "game/services/BattleNotice.h"

namespace app {
namespace {

// A battle that has not come to a result after this much game time is stuck.
constexpr double maxBattleSeconds = 1800;

// With no active scene this is false, so it can be polled while scenes change.
bool activeSceneIs(GameRun& run, const std::string& name) {
    const auto* scene = run.engine().scenes().activeScene();
    return scene && scene->name() == name;
}

// Steps frames until `done` holds or `limit` game-independent frames pass.
bool stepUntil(GameRun& run, const std::function<bool()>& done, long limitFrames) {
    // The condition is tested before each frame, so one that already holds costs no frames. It is
    // tested once more after the loop so that a change made by the last frame still counts, which
    // means `done` can run twice in a row and should only look, not act.
    for (long i = 0; i < limitFrames && !done(); ++i) run.run(engine::Time::fixedStep);
    return done();
}

// GameRun's constructor provides the Input service, which is why the pointer is used without a
// test.
engine::Input& input(GameRun& run) {
    return *run.engine().service<engine::Input>();
}

// Taps `widget` as a person would, first closing what is shown over it,
// and runs the frame that routes the tap. False when it cannot be reached.
bool tapThroughCovers(GameRun& run, const engine::GameObject& widget) {
    engine::UiInput& ui = run.ui();
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (engine::tapReaches(ui, widget)) {
            engine::tapCentre(input(run), widget);
            run.run(engine::Time::fixedStep);
            return true;
        }
        auto* cover = engine::coverButton(ui, widget);
        if (!cover || !engine::tapCentre(input(run), cover->gameObject())) return false;
        run.run(0.5);  // a person waits for the popup to close
    }
    return false;
}

// A positive number of seconds, at most the longest battle.
std::optional<double> parseSeconds(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The empty word needs its own test because strtod then stops at the terminator, just as it
    // does after a complete number. A tail as in "12s" fails the second test, and !(value > 0)
    // also turns away NaN, which value <= 0 would let through.
    if (word.empty() || *end != '\0' || !(value > 0) || value > maxBattleSeconds) return std::nullopt;
    return value;
}

// Any other word throws before a battle is started or touched, so a misspelt mode changes nothing
// in the game.
BattleMode modeWord(const std::string& command, const std::string& word) {
    if (word != "bot" && word != "idle") throw ConsoleError(command + ": mode must be bot or idle: " + word);
    return word == "bot" ? BattleMode::Bot : BattleMode::Idle;
}

// A battle is on screen, or a pressed play button is loading one.
bool battleComing(GameRun& run) {
    return activeSceneIs(run, "GamePlay") || run.engine().scenes().findComponent<game::LoadingHelper>();
}

// Runs one battle until it is decided (battleDecided). False when it never is.
bool fightOut(GameRun& run, game::GameManager& battle, game::BattleBot& bot, BattleMode mode,
              long maxFrames) {
    for (long frame = 0; frame < maxFrames; ++frame) {
        if (battleDecided(battle, run.store())) return true;
        if (mode == BattleMode::Bot)
            bot.act(battle);
        else
            bot.standBy(battle);
        run.run(engine::Time::fixedStep);
    }
    return false;
}

}  // namespace

std::optional<std::string> fightToResult(GameRun& run, BattleMode mode,
                                         const std::function<void(const BattleReport&)>& onBattle,
                                         std::optional<double> seconds) {
    if (!battleComing(run)) return std::string("NO_BATTLE");
    if (!stepUntil(
            run, [&] { return activeSceneIs(run, "GamePlay") && game::GameManager::Instance; }, 600))
        return std::string("BATTLE_TIMEOUT");
    const long maxFrames = static_cast<long>(seconds.value_or(maxBattleSeconds) / engine::Time::fixedStep);
    game::BattleBot bot;
    // The bot's actions go into the battle's recording like a person's keys.
    const engine::Connection recording =
        bot.acted.add([&run](game::BattleAction a) { run.recorder().botActed(a); });
    for (;;) {
        game::GameManager& battle = *game::GameManager::Instance;
        run.run(engine::Time::fixedStep);  // the battle's first frame reads the level
        if (!fightOut(run, battle, bot, mode, maxFrames))
            return std::string(seconds ? "FIGHTING" : "BATTLE_TIMEOUT");
        // The line of the battle's recording, so that its replay prints the same.
        onBattle(*run.recorder().lastBattle());
        if (battle.tutorialDone) return std::nullopt;
        // The tutorial battle: its notice's OK loads the real battle.
        if (!tapThroughCovers(run, battle.notice->okObject())) return std::string("NOT_PRESSABLE");
        // The old controller may be freed and a new one made at its address:
        // the new battle is the one not leaving.
        if (!stepUntil(
                run, [] { return game::GameManager::Instance && !game::GameManager::Instance->loading(); },
                600))
            return std::string("BATTLE_TIMEOUT");
    }
}

std::optional<std::string> playBattle(GameRun& run, const LevelChoice& choice, BattleMode mode,
                                      const std::function<void(const BattleReport&)>& onBattle) {
    // A refusal from startLevel is passed on as it is, before any battle frame is run.
    if (auto refusal = startLevel(run, choice)) return refusal;
    // No time limit is passed, so "FIGHTING" cannot come back. Success means the result popup was
    // showing, which is what allows the unchecked gameResult and popup dereferences below.
    if (auto failure = fightToResult(run, mode, onBattle)) return failure;
    // Home by the result's button, as a person leaves it.
    const auto* home = game::GameManager::Instance->gameResult->popup->find("Panel/BtnHome");
    if (!home || !tapThroughCovers(run, *home)) return std::string("NOT_PRESSABLE");
    if (!stepUntil(
            run, [&] { return activeSceneIs(run, "MainMenu"); }, 600))
        return std::string("BATTLE_TIMEOUT");
    return std::nullopt;
}

void addBattleCommands(Console& console) {
    auto print = [&console](const BattleReport& r) { console.out() << r.json() << "\n"; };
    console.addCommand("battle", "LEVEL DIFFICULTY [bot|idle]", [&console, print](const Console::Line& l) {
        if (l.words.size() < 2 || l.words.size() > 3)
            throw ConsoleError("usage: battle LEVEL DIFFICULTY [bot|idle]");
        const BattleMode mode = modeWord("battle", l.words.size() == 3 ? l.words[2] : "bot");
        const auto choice = LevelChoice::parse(l.words[0], l.words[1]);
        if (!choice)
            throw ConsoleError("battle: not a level and difficulty (0, 1, 2): " + l.words[0] + " " +
                               l.words[1]);
        if (!console.game().assets().level(game::LevelData::assetPath(choice->name())))
            throw ConsoleError("battle: no such level: " + l.words[0]);
        // One battle at a time: one already on screen (or loading) is ended
        // by its own result, not by a second battle started over it.
        if (battleComing(console.game())) {
            console.out() << "error: BATTLE_RUNNING\n";
            return;
        }
        if (auto refusal = playBattle(console.game(), *choice, mode, print))
            console.out() << "error: " << *refusal << "\n";
    });
    console.addCommand("fight", "[bot|idle] [SECONDS]", [&console, print](const Console::Line& l) {
        if (l.words.size() > 2) throw ConsoleError("usage: fight [bot|idle] [SECONDS]");
        const BattleMode mode = modeWord("fight", l.words.empty() ? "bot" : l.words[0]);
        std::optional<double> seconds;
        if (l.words.size() == 2) {
            seconds = parseSeconds(l.words[1]);
            if (!seconds) throw ConsoleError("fight: not a number of seconds: " + l.words[1]);
        }
        auto failure = fightToResult(console.game(), mode, print, seconds);
        if (failure == "FIGHTING")
            console.out() << "fighting\n";
        else if (failure)
            console.out() << "error: " << *failure << "\n";
    });
}

}  // namespace app
