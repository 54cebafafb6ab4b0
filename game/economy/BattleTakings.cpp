/*
 * Keeps two outcomes for one battle: the open part, which pickups fill, and the settled whole.
 * settle pays the open part, folds it into the whole and empties it, so no pickup is paid twice.
 * The adders do not test collecting_, so asking collecting() first is up to the caller.
 */
#include "game/economy/BattleTakings.h"

#include "engine/core/Saturate.h"
#include "game/economy/Economy.h"

namespace game {
namespace {

/// A pickup only ever adds; the total holds at the largest int.
void addHeld(int& total, int amount) {
    if (amount > 0) total = engine::saturatingAdd(total, amount);
}

}  // namespace

void BattleTakings::start(const std::string& levelName, int difficulty) {
    levelName_ = levelName;
    difficulty_ = difficulty;
    // Both parts need the level name and difficulty from here, because extend does not copy them.
    open_ = settled_ = fresh();
    collecting_ = true;
}

BattleOutcome BattleTakings::fresh() const {
    BattleOutcome outcome;
    outcome.levelName = levelName_;
    outcome.difficulty = difficulty_;
    return outcome;
}

void BattleTakings::addGold(int amount) {
    addHeld(open_.gold, amount);
}

void BattleTakings::addRuby(int amount) {
    addHeld(open_.rubies, amount);
}

void BattleTakings::addExp(int amount) {
    addHeld(open_.exp, amount);
}

void BattleTakings::addMaterial(int id, int amount) {
    if (id < 1 || id > static_cast<int>(open_.materials.size())) return;
    addHeld(open_.materials[static_cast<size_t>(id - 1)], amount);
}

void BattleTakings::addScroll(const std::string& code) {
    open_.scrolls.push_back(code);
}

void BattleTakings::addKill() {
    addHeld(open_.kills, 1);
}

const BattleOutcome& BattleTakings::settle(Economy& economy, BattleResult how, int seconds, int bestCombo) {
    collecting_ = false;
    // Grading must come before payment, since applyBattle reads the result and star bonus from the
    // open part.
    open_.grade(how, seconds);
    open_.combo = bestCombo;
    economy.applyBattle(open_);
    // With 30 gold before a defeat and 20 after a continue, the economy pays 30, then 20, and the
    // whole shows 50.
    settled_.extend(open_);
    open_ = fresh();
    return settled_;
}

}  // namespace game
