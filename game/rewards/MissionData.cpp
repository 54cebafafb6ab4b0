#include "game/rewards/MissionData.h"

#include "engine/core/Saturate.h"
#include "game/data/GameError.h"
#include "game/rewards/MissionDefine.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

const std::string completeAll = "COMPLETE-ALL";

const Mission* entryOf(const Mission* given, const std::string& code) {
    return given ? given : DataHolder::Instance()->missionDefine->getMission(code);
}

}  // namespace

bool MissionData::MissionSave::addDone(const Mission* mission, int value) {
    mission = entryOf(mission, code);
    if (!mission || status != inProgress) return false;
    done = engine::saturatingAdd(done, value);
    if (done < mission->number) return false;
    done = mission->number;
    status = complete;
    return true;
}

bool MissionData::MissionSave::canReward(const Mission* mission) const {
    mission = entryOf(mission, code);
    return mission && done >= mission->number && status != claimed;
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

void MissionData::addDone(const Mission* mission, const std::string& code, int value) {
    if (value < 0) throw GameError("INVALID_AMOUNT");
    MissionSave* record = getMission(code);
    if (!record) return;
    // Completing "COMPLETE-ALL" itself must not count towards itself.
    if (record->addDone(mission, value) && code != completeAll) {
        if (MissionSave* all = getMission(completeAll)) all->addDone(nullptr, 1);
    }
    save();
    progressed();
}

void MissionData::reward(const std::string& code) {
    MissionSave* record = getMission(code);
    const Mission* mission = record ? entryOf(nullptr, code) : nullptr;
    if (!mission) throw GameError("NOT_EXIST");
    if (!record->canReward(mission)) throw GameError("FAIL");
    record->status = claimed;
    save();
    mission->gift.reward();
}

}  // namespace game
