/*
 * Registers console commands that drive the level map, the pre-play sheet and the profile through
 * the same methods the game's screens offer. Arguments are checked first, then the live screen is
 * fetched, the action is run and its result is returned as text. Refusals are thrown as GameError
 * codes. Sheet actions report through PrePlay::lastResult, which sheetAction clears beforehand and
 * outcome translates afterwards.
 */
#include "game/menus/levels/LevelsQa.h"

#include "engine/core/GameObject.h"
#include "game/battle/result/GameResult.h"
#include "game/data/GameError.h"
#include "game/menus/levels/PrePlay.h"
#include "game/menus/levels/Profile.h"
#include "game/menus/levels/SelectLevel.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

template <class Screen>
Screen& screen() {
    // The instance is fetched on each command, so commands can be registered before the map
    // exists; until then they fail with NO_LEVEL_MAP.
    auto* instance = Screen::Instance();
    if (!instance) throw GameError("NO_LEVEL_MAP");
    return *instance;
}

/// What a skip paid, as the console prints it.
std::string skipJson(const BattleOutcome& paid) {
    return R"({"gold":)" + std::to_string(paid.gold) + R"(,"starBonus":)" + std::to_string(paid.starBonus) +
           R"(,"exp":)" + std::to_string(paid.exp) + R"(,"ruby":)" + std::to_string(paid.rubies) + "}";
}

/// The outcome of a sheet action as the console prints it: "ok" or a refusal.
std::string outcome(const PrePlay& sheet) {
    // Only Loading and Skipped return normally. None leaves the switch and ends in NO_LEVEL,
    // meaning the action set no result.
    switch (sheet.lastResult) {
        case PrePlay::Result::Loading:
            return qa::ok;
        case PrePlay::Result::Skipped:
            return skipJson(sheet.gameResult->outcome());
        case PrePlay::Result::OutOfSlots:
            throw GameError("OUT_OF_SLOT");
        case PrePlay::Result::NotEnoughEnergy:
            throw GameError("NOT_ENOUGHT_ENERGY");
        case PrePlay::Result::NotEnoughSkip:
            throw GameError("NOT_ENOUGHT_SKIP");
        case PrePlay::Result::SkipLocked:
            throw GameError("SKIP_LOCKED");
        case PrePlay::Result::NoLevel:
            throw GameError("NOT_EXIST");
        case PrePlay::Result::None:
            break;
    }
    throw GameError("NO_LEVEL");
}

template <class Action>
std::string sheetAction(Action action) {
    PrePlay& sheet = screen<PrePlay>();
    // Without this reset, an action that sets no result would report the outcome of the command
    // before it.
    sheet.lastResult = PrePlay::Result::None;
    action(sheet);
    return outcome(sheet);
}

}  // namespace

void registerLevelsQa(QaRegistry& qa) {
    qa.add("SelectLevel.setDifficul", "VALUE", [](const Args& a) {
        qa::expectArgs(a, 1);
        screen<SelectLevel>().setDifficul(qa::toInt(a[0]));
        return qa::text(DataHolder::selection().difficult);  // the difficulty in force
    });
    qa.add("SelectLevel.selectLevel", "LEVEL", [](const Args& a) {
        qa::expectArgs(a, 1);
        // The argument is the 0-based index the map's nodes use, so 4 selects the fifth level.
        screen<SelectLevel>().selectLevel(qa::toInt(a[0]));
        return std::to_string(DataHolder::selection().selectedMap) + "-" +
               std::to_string(DataHolder::selection().selectedlevel);
    });
    qa.add("PrePlay.play", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        return sheetAction([](PrePlay& s) { s.play(); });
    });
    qa.add("PrePlay.onSkipClick", "[CHECKSLOT]", [](const Args& a) {
        // The slot check is on unless the caller turns it off. The first argument is parsed before
        // the count is checked, so a malformed one is reported first.
        const bool checkSlot = a.empty() ? true : qa::toBool(a[0]);
        if (a.size() > 1) throw QaUsageError("usage: PrePlay.onSkipClick [CHECKSLOT]");
        return sheetAction([checkSlot](PrePlay& s) { s.onSkipClick(checkSlot); });
    });
    qa.add("PrePlay.onIgnore", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        return sheetAction([](PrePlay& s) { s.onIgnore(); });
    });
    qa.add("PrePlay.watchVideo", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        PrePlay& sheet = screen<PrePlay>();
        // Hidden first, so that finding it active after watchVideo proves this very call brought
        // it up.
        if (sheet.vidNotReady) sheet.vidNotReady->setActive(false);
        sheet.watchVideo();
        if (sheet.vidNotReady && sheet.vidNotReady->activeSelf()) throw GameError("VIDEO_NOT_READY");
        // Returns the flag as it stands right after the call.
        return qa::text(DataHolder::selection().watchedVideoAddStat);
    });
    qa.add("Profile.getLastedLevel", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        return Profile::getLastedLevel();
    });
    qa.add("Profile.getTotalStar", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        return qa::text(Profile::getTotalStar());
    });
}

}  // namespace game
