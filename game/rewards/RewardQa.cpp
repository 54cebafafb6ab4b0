/*
 * Adds console commands that read and change the player's missions, achievements and video gifts.
 * Handlers pass their arguments through qa::expectArgs, call the model and return text: a JSON
 * record, a plain value or qa::ok. They keep references to the models and definitions, not copies,
 * so a command shows the state at the moment it runs, and those objects must outlive the
 * registered handlers.
 */
#include "game/rewards/RewardQa.h"

#include "engine/store/Json.h"
#include "game/data/GameAssets.h"
#include "game/event/VideoGiftData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

// Turns getMission's null for an unknown code into a QaUsageError, so callers can use the result
// without a check.
MissionData::MissionSave& mission(MissionData& missions, const std::string& code) {
    auto* record = missions.getMission(code);
    if (!record) throw QaUsageError("no mission " + code);
    return *record;
}

// Finds the definition that goes with a saved record. It throws the same text as mission(), so the
// message does not tell which of the two lookups failed.
const Mission& missionEntry(const MissionDefine& define, const std::string& code) {
    const auto* entry = define.getMission(code);
    if (!entry) throw QaUsageError("no mission " + code);
    return *entry;
}

const Achievement& achievementEntry(const AchievementDefine& define, const std::string& code) {
    const auto* entry = define.getAchievement(code);
    if (!entry) throw QaUsageError("no achievement " + code);
    return *entry;
}

// Same contract as mission(): the progress record comes from the data model, while its definition
// comes from achievementEntry().
AchievementData::AchievementSave& achievement(AchievementData& achievements, const std::string& code) {
    auto* record = achievements.getAchievementSave(code);
    if (!record) throw QaUsageError("no achievement " + code);
    return *record;
}

// "NAME CODE" operations that print one text.
template <class Body>
void addByCode(QaRegistry& qa, const std::string& name, Body body) {
    // The handler holds its own copy of body, so a temporary lambda may be passed; whatever that
    // lambda captures by reference must still exist when the command runs.
    qa.add(name, "CODE", [body](const Args& a) {
        qa::expectArgs(a, 1);
        return body(a[0]);
    });
}

// "NAME ID" operations of the video chain.
template <class Body>
void addById(QaRegistry& qa, const std::string& name, Body body) {
    qa.add(name, "ID", [body](const Args& a) {
        qa::expectArgs(a, 1);
        return body(qa::toInt(a[0]));
    });
}

// Operations that take no arguments, hence the empty usage text and the expected count of zero.
template <class Body>
void addPlain(QaRegistry& qa, const std::string& name, Body body) {
    qa.add(name, "", [body](const Args& a) {
        qa::expectArgs(a, 0);
        return body();
    });
}

void registerMissionQa(QaRegistry& qa, MissionData& missions, const MissionDefine& define) {
    qa.add("MissionData.addDone", "CODE VALUE", [&missions](const Args& a) {
        qa::expectArgs(a, 2);
        missions.addDone(a[0], qa::toInt(a[1]));
        return qa::ok;
    });
    addByCode(qa, "MissionData.getMission",
              [&missions](const std::string& c) { return engine::json::write(mission(missions, c)); });
    // The code goes to the model without a lookup here, unlike AchievementData.reward; qa::ok says
    // only that the call returned.
    addByCode(qa, "MissionData.reward", [&missions](const std::string& c) {
        missions.reward(c);
        return qa::ok;
    });
    // The check needs both the saved record and its definition under the same code; if either is
    // missing, the command stops with a usage error.
    addByCode(qa, "MissionSave.canReward", [&missions, &define](const std::string& c) {
        return qa::text(mission(missions, c).canReward(missionEntry(define, c)));
    });
}

void registerAchievementQa(QaRegistry& qa, AchievementData& achievements, const AchievementDefine& define) {
    qa.add("AchievementData.addDone", "CODE VALUE", [&achievements, &define](const Args& a) {
        qa::expectArgs(a, 2);
        achievements.addDone(a[0], qa::toInt(a[1]));
        return qa::ok;
    });
    addByCode(qa, "AchievementData.getAchievementSave", [&achievements, &define](const std::string& c) {
        return engine::json::write(achievement(achievements, c));
    });
    addByCode(qa, "AchievementData.reward", [&achievements, &define](const std::string& c) {
        // reward takes the definition, so an unknown code throws in achievementEntry() before the
        // model's reward is called.
        achievements.reward(achievementEntry(define, c));
        return qa::ok;
    });
    addByCode(qa, "AchievementSave.canReward", [&achievements, &define](const std::string& c) {
        return qa::text(achievement(achievements, c).canReward(achievementEntry(define, c)));
    });
    addByCode(qa, "AchievementSave.getCurNumber", [&achievements, &define](const std::string& c) {
        return qa::text(achievement(achievements, c).getCurNumber(achievementEntry(define, c)));
    });
    addByCode(qa, "AchievementSave.getCurGift", [&achievements, &define](const std::string& c) {
        return engine::json::write(achievement(achievements, c).getCurGift(achievementEntry(define, c)));
    });
    addByCode(qa, "AchievementSave.getCurDetail", [&achievements, &define](const std::string& c) {
        return achievement(achievements, c).getCurDetail(achievementEntry(define, c));
    });
    addByCode(qa, "AchievementSave.getCurProcessString", [&achievements, &define](const std::string& c) {
        return achievement(achievements, c).getCurProcessString(achievementEntry(define, c));
    });
}

void registerVideoGiftQa(QaRegistry& qa, VideoGiftData& videoGifts) {
    addById(qa, "VideoGiftData.canReward",
            [&videoGifts](int id) { return qa::text(videoGifts.canReward(id)); });
    addById(qa, "VideoGiftData.reward", [&videoGifts](int id) {
        videoGifts.reward(id);
        return qa::ok;
    });
    addById(qa, "VideoGiftData.unlockNext", [&videoGifts](int id) {
        videoGifts.unlockNext(id);
        return qa::ok;
    });
    addPlain(qa, "VideoGiftData.haveAReward", [&videoGifts] { return qa::text(videoGifts.haveAReward()); });
}

}  // namespace

// Dereferences the owning pointers once, at registration. Handlers stay bound to these objects, so
// replacing one inside assets later would leave its commands with a dangling reference.
void registerRewardQa(QaRegistry& qa, GameAssets& assets) {
    registerMissionQa(qa, *assets.missionData, *assets.missionDefine);
    registerAchievementQa(qa, *assets.achievementData, *assets.achievementDefine);
    registerVideoGiftQa(qa, *assets.videoGiftData);
}

}  // namespace game
