/*
 * Pays a graded outcome into the player, inventory, missions, achievements and records.
 * applyBattle pays the takings whatever the result, counts a victory only when the outcome is won,
 * and passes on a combo above zero. Nothing here remembers what was paid, so a caller must pass
 * each part of a battle once.
 */
#include "game/economy/Economy.h"

#include "game/economy/BattleOutcome.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/player/HighScore.h"
#include "game/player/PlayerData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/MissionData.h"

namespace game {

Economy::Economy(PlayerData& player, Inventory& inventory, const MainItemsDefine& items,
                 MissionData& missions, AchievementData& achievements, HighScore& records)
    : player_(player),
      inventory_(inventory),
      items_(items),
      missions_(missions),
      achievements_(achievements),
      records_(records) {}

void Economy::applyBattle(const BattleOutcome& outcome) {
    payTakings(outcome);
    if (outcome.won()) countVictory(outcome);
    if (outcome.combo > 0) player_.setBestCombo(outcome.combo);
}

void Economy::payTakings(const BattleOutcome& outcome) {
    if (outcome.gold > 0) player_.addGold(outcome.gold);
    if (outcome.starBonus > 0) player_.addGold(outcome.starBonus);
    if (outcome.rubies > 0) player_.addRuby(outcome.rubies);
    if (!outcome.fought && outcome.exp > 0) player_.addExp(outcome.exp);
    // The factory gets the zero-based index, not the material id: id 3 arrives as index 2. Empty
    // entries are passed over, so no stack of zero is made.
    for (size_t i = 0; i < outcome.materials.size(); ++i)
        if (outcome.materials[i] > 0)
            inventory_.pickUpAItem(
                ItemFactory::makeAResItem(items_, static_cast<int>(i), outcome.materials[i]));
    for (const auto& code : outcome.scrolls) inventory_.pickUpAItem(ItemFactory::makeAScrollItem(code));
}

void Economy::countVictory(const BattleOutcome& outcome) {
    // A battle lost, continued and then won counts once, because only its last part carries a
    // victory.
    missions_.addDone("PASS-LEVEL", 1);
    achievements_.addDone("PASS-LEVEL", 1);
    player_.addTotalPassLevel(1);
    // The record keeps the fastest victory; a record without a time yet
    // (the seed of the first level) takes the first one.
    const auto record = records_.getRecord(outcome.levelName, outcome.difficulty);
    // The test for a missing record must stay first, as the others dereference it. A win in 150 s
    // replaces a record of 180 s, while an equal time writes nothing.
    if (!record || record->time == 0 || outcome.time < record->time)
        records_.setRecord(outcome.levelName, outcome.time, outcome.stars, outcome.difficulty);
}

}  // namespace game
