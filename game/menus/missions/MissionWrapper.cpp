/*
 * Fills the mission and achievement lists and pays out claims from their buttons. In both wrappers
 * init creates the rows once, and setUI, run on every enabling and after every claim, rereads the
 * books and updates those rows without adding any. A claim goes through GiftClaims, which also
 * provides the books and catalogues that the rows are drawn from.
 */
#include "game/menus/missions/MissionWrapper.h"

#include <functional>

#include "engine/ui/Button.h"
#include "game/data/GameError.h"
#include "game/economy/GiftClaims.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

/// Plays the click and claims; a refusal leaves the row as it shows.
void claim(const std::function<void()>& pay) {
    if (auto* sound = SoundManager::Instance()) sound->playAudio("ButtonClick");
    // Only GameError counts as a refusal; other exceptions pass through to the caller.
    try {
        pay();
    } catch (const GameError&) {
    }
}

}  // namespace

void MissionWrapper::init(const QuestList& rows) {
    list = rows;
    for (const auto& record : context_.claims.books().missions.missions) {
        // A record without a catalogue entry gets no row, which is why setUI can dereference the
        // mission it looks up without a null check.
        if (!context_.claims.books().missionDefine.getMission(record.code)) continue;
        QuestRow& row = list.addRow(record.code);
        // The code is copied into the handler, so a press does not depend on the record still
        // being at the same address.
        row.rewardBtn->whenClicked([this, code = record.code] { reward(code); });
    }
}

void MissionWrapper::setUI() {
    auto& book = context_.claims.books().missions;
    // Entry i belongs to row i, so one value is pushed per row and the sorting waits until the
    // loop is done.
    std::vector<bool> claimable;
    for (auto& row : list.rows) {
        const Mission* mission = context_.claims.books().missionDefine.getMission(row.code);
        const auto* record = book.getMission(row.code);
        const bool can = record->canReward(*mission);
        row.show(mission->getDetail(), record->done, mission->number, mission->gift, can,
                 record->status == MissionData::claimed);
        claimable.push_back(can);
    }
    list.order(claimable);
}

void MissionWrapper::reward(const std::string& code) {
    claim([&] { context_.claims.claimMission(code); });
    // Runs after a refusal as well, so the row shows what the book holds either way.
    setUI();
}

void AchievementWrapper::init(const QuestList& rows) {
    list = rows;
    auto& book = context_.claims.books().achievements;
    // Here the catalogue drives the loop and the book is the one checked, the reverse of the
    // missions; the skip gives setUI the same guarantee of a non-null record.
    for (const auto& entry : context_.claims.books().achievementDefine.achievements) {
        if (!book.getAchievementSave(entry.code)) continue;
        QuestRow& row = list.addRow(entry.code);
        row.rewardBtn->whenClicked([this, code = entry.code] { reward(code); });
    }
}

void AchievementWrapper::setUI() {
    auto& book = context_.claims.books().achievements;
    std::vector<bool> claimable;
    for (auto& row : list.rows) {
        const Achievement* entry = context_.claims.books().achievementDefine.getAchievement(row.code);
        const auto* record = book.getAchievementSave(row.code);
        const bool can = record->canReward(*entry);
        // An achievement never ends: its button waits for the next target.
        row.show(record->getCurDetail(*entry), record->done, record->getCurNumber(*entry),
                 record->getCurGift(*entry), can, false);
        claimable.push_back(can);
    }
    list.order(claimable);
}

void AchievementWrapper::reward(const std::string& code) {
    claim([&] { context_.claims.claimAchievement(code); });
    setUI();
}

}  // namespace game
