/*
 * Counts daily mission progress and hands out the gift once. A record moves from inProgress to
 * complete when its target is met, and to claimed in claim; initFirstTime puts it back. The record
 * that completes also advances "COMPLETE-ALL", within the same save and signal.
 */
#include "game/rewards/MissionData.h"

#include "engine/core/Saturate.h"
#include "game/data/GameError.h"
#include "game/data/TableRows.h"
#include "game/rewards/MissionDefine.h"

namespace game {
namespace {

const std::string completeAll = "COMPLETE-ALL";

}  // namespace

bool MissionData::MissionSave::addDone(const Mission& mission, int value) {
    // Later reports are dropped, so true is returned once per completion and "COMPLETE-ALL" is not
    // advanced twice.
    if (status != inProgress) return false;
    done = engine::saturatingAdd(done, value);
    if (done < mission.number) return false;
    // The surplus is cut because problem() refuses progress above the target: 8 plus 5 against 10
    // is kept as 10.
    done = mission.number;
    status = complete;
    return true;
}

bool MissionData::MissionSave::canReward(const Mission& mission) const {
    return done >= mission.number && status != claimed;
}

void MissionData::initFirstTime() {
    for (auto& record : missions) {
        record.done = 0;
        record.status = inProgress;
    }
}

MissionData::MissionSave* MissionData::getMission(const std::string& code) {
    for (auto& record : missions)
        if (record.code == code) return &record;
    return nullptr;
}

void MissionData::addDone(const std::string& code, int value) {
    if (value < 0) throw GameError("INVALID_AMOUNT");
    MissionSave* record = getMission(code);
    const Mission* mission = catalogue_.getMission(code);
    if (!record || !mission) return;
    // Completing "COMPLETE-ALL" itself must not count towards itself.
    if (record->addDone(*mission, value) && code != completeAll) {
        MissionSave* all = getMission(completeAll);
        const Mission* allMission = catalogue_.getMission(completeAll);
        if (all && allMission) all->addDone(*allMission, 1);
    }
    save();
    progressed();
}

const Event::GiftSlot::Gift& MissionData::claim(const std::string& code) {
    MissionSave* record = getMission(code);
    const Mission* mission = catalogue_.getMission(code);
    if (!record || !mission) throw GameError("NOT_EXIST");
    if (!record->canReward(*mission)) throw GameError("FAIL");
    record->status = claimed;
    save();
    // A reference into the catalogue, not a copy, so it is valid only while the catalogue's entry
    // is.
    return mission->gift;
}

bool MissionData::addMissingRows(const std::string& shipped) {
    MissionData blank(catalogue_);
    return appendMissingRows(missions, firstRunOf(blank, shipped).missions);
}

}  // namespace game
