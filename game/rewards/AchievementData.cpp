/*
 * Tracks endless achievements as a cumulative count plus a number of claimed steps. Targets and
 * gift amounts are not stored but worked out from the catalogue entry and curStep. The book's
 * addDone and claim find the record by code, let it update itself, then save; paying the returned
 * gift is left to the caller.
 */
#include "game/rewards/AchievementData.h"

#include "engine/core/Saturate.h"
#include "game/data/GameError.h"
#include "game/data/TableRows.h"
#include "game/rewards/AchievementDefine.h"

namespace game {

using Save = AchievementData::AchievementSave;

// A claimed record becomes reached again once the next target is met. With number 10 and
// numberStep 10, claiming at done 10 leaves it claimed against 20; ten more make it reached.
void Save::addDone(const Achievement& achievement, int value) {
    done = engine::saturatingAdd(done, value);
    if (done >= achievement.targetAt(curStep)) status = reached;
}

bool Save::canReward(const Achievement& achievement) const {
    return done >= achievement.targetAt(curStep) && status != claimed;
}

Event::GiftSlot::Gift Save::claim(const Achievement& achievement) {
    // The gift is taken before curStep moves, otherwise the next step's larger amount would be
    // paid.
    Event::GiftSlot::Gift gift = getCurGift(achievement);
    ++curStep;
    // With targets 10, 15, 20 and done 17, the first claim leaves the record claimable against 15;
    // the second marks it claimed.
    if (!canReward(achievement)) status = claimed;
    return gift;
}

int Save::getCurNumber(const Achievement& achievement) const {
    return achievement.targetAt(curStep);
}

Event::GiftSlot::Gift Save::getCurGift(const Achievement& achievement) const {
    Event::GiftSlot::Gift gift = achievement.gift;
    gift.number =
        engine::saturatingAdd(gift.number, engine::saturatingMul(achievement.giftValueStep, curStep));
    return gift;
}

std::string Save::getCurDetail(const Achievement& achievement) const {
    const int shown = engine::saturatingAdd(getCurNumber(achievement), code == "REACH-LEVEL" ? 1 : 0);
    return replaceValue(achievement.detail, std::to_string(shown));
}

float Save::getCurProcessFloat(const Achievement& achievement) const {
    int target = getCurNumber(achievement);
    // A zero target would divide by zero; it counts as reached.
    return target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 1.0f;
}

std::string Save::getCurProcessString(const Achievement& achievement) const {
    return std::to_string(done) + "/" + std::to_string(getCurNumber(achievement));
}

void AchievementData::initFirstTime() {
    for (auto& record : achievements) {
        record.curStep = 0;
        record.done = 0;
        record.status = fresh;
    }
}

Save* AchievementData::getAchievementSave(const std::string& code) {
    for (auto& record : achievements)
        if (record.code == code) return &record;
    return nullptr;
}

void AchievementData::addDone(const std::string& code, int value) {
    if (value < 0) throw GameError("INVALID_AMOUNT");
    Save* record = getAchievementSave(code);
    const Achievement* achievement = catalogue_.getAchievement(code);
    if (!record || !achievement) return;
    record->addDone(*achievement, value);
    // Saved before the signal, so listeners run when the new progress is already stored.
    save();
    progressed();
}

Event::GiftSlot::Gift AchievementData::claim(const Achievement& achievement) {
    Save* record = getAchievementSave(achievement.code);
    if (!record) throw GameError("NOT_EXIST");
    if (!record->canReward(achievement)) throw GameError("FAIL");
    Event::GiftSlot::Gift gift = record->claim(achievement);
    save();
    return gift;
}

bool AchievementData::addMissingRows(const std::string& shipped) {
    // The shipped rows go through a separate book, so the player's records are touched only by the
    // append.
    AchievementData blank(catalogue_);
    return appendMissingRows(achievements, firstRunOf(blank, shipped).achievements);
}

}  // namespace game
