/*
 * Decides when a battle is over for the console and condenses it into one JSON line. The tutorial
 * battle takes its own path throughout: it ends on a waiting notice instead of a result popup, and
 * its figures come from the open takings instead of the settled outcome. BattleReport::of copies
 * the figures out of the live battle, and json prints them once the caller has filled in the
 * seconds.
 */
#include "app/BattleReport.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/store/PrefStore.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hero/Hero.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/result/Timer.h"
#include "game/services/BattleNotice.h"

namespace app {
namespace {

// The tutorial battle's first turn is cleared and its closing notice waits.
bool tutorialCleared(const game::GameManager& battle, const engine::PrefStore& store) {
    return !battle.tutorialDone && store.getInt("theFirstGamePlay") != 0 && battle.notice &&
           battle.notice->showing();
}

}  // namespace

bool resultShowing(const game::GameManager& battle) {
    return battle.gameResult && battle.gameResult->popup && battle.gameResult->popup->activeInHierarchy();
}

bool battleDecided(const game::GameManager& battle, const engine::PrefStore& store) {
    // resultShowing goes first because it establishes that gameResult is set before can_click is
    // read. A popup that is visible but not yet clickable leaves the battle undecided.
    return tutorialCleared(battle, store) || (resultShowing(battle) && battle.gameResult->can_click);
}

BattleReport BattleReport::of(const game::GameManager& battle, const std::string& level, int difficulty) {
    const game::BattleOutcome& o = battle.tutorialDone ? battle.takings.outcome() : battle.takings.open();
    BattleReport r;
    r.level = level;
    r.difficulty = difficulty;
    r.won = o.won();
    r.result = !battle.tutorialDone ? "Tutorial" : r.won ? "Victory" : "Lose";
    r.time = battle.timer ? battle.timer->timeCount : 0;
    r.stars = o.stars;
    r.gold = o.gold;
    r.starBonus = o.starBonus;
    r.rubies = o.rubies;
    r.exp = o.exp;
    r.kills = o.kills;
    // Material ids start at 1 while the array starts at 0: an amount at index 0 is stored under id
    // 1. Materials with nothing collected are left out.
    for (size_t i = 0; i < o.materials.size(); ++i)
        if (o.materials[i] > 0) r.materials[static_cast<int>(i) + 1] = o.materials[i];
    r.scrolls = o.scrolls;
    if (battle.hero) {
        r.heroHp = std::max(0, battle.hero->HP);  // a killing blow may overshoot
        r.heroHpMax = battle.hero->HpBefore;
    }
    return r;
}

std::string BattleReport::json() const {
    // Made an object explicitly so that a battle without materials prints {} and not null.
    nlohmann::ordered_json m = nlohmann::ordered_json::object();
    for (const auto& [id, amount] : materials) m[std::to_string(id)] = amount;
    nlohmann::ordered_json v;
    v["level"] = level;
    v["difficulty"] = difficulty;
    v["result"] = result;
    v["time"] = time;
    v["stars"] = stars;
    v["gold"] = gold;
    v["starBonus"] = starBonus;
    v["rubies"] = rubies;
    v["exp"] = exp;
    v["kills"] = kills;
    v["materials"] = m;
    v["scrolls"] = scrolls;
    v["heroHp"] = heroHp;
    v["heroHpMax"] = heroHpMax;
    // Rounded to tenths: 12.34 becomes 123.4, then 123, then 12.3.
    v["gameSeconds"] = std::round(gameSeconds * 10) / 10;
    v["wallMs"] = std::lround(wallSeconds * 1000);
    return v.dump();
}

}  // namespace app
