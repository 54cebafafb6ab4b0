#include "game/rewards/RewardQa.h"

#include "engine/store/Json.h"
#include "game/event/VideoGiftData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/rewards/MissionData.h"
#include "game/root/DataHolder.h"
#include "game/tutorial/TutorialData.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

const std::vector<std::string> tutorialTypeNames = {"NONE",       "START",      "UPGRADE",         "SKILL",
                                                    "ACESSORIES", "SHOP_EVENT", "MISSION_VIDGIFT", "EVENT"};

MissionData& missions() {
    return *DataHolder::Instance()->missionData;
}
AchievementData& achievements() {
    return *DataHolder::Instance()->achievementData;
}
VideoGiftData& videoGifts() {
    return *DataHolder::Instance()->videoGiftData;
}
TutorialData& tutorials() {
    return *DataHolder::Instance()->tutorialData;
}

MissionData::MissionSave& mission(const std::string& code) {
    auto* record = missions().getMission(code);
    if (!record) throw QaUsageError("no mission " + code);
    return *record;
}

const Achievement& achievementEntry(const std::string& code) {
    const auto* entry = DataHolder::Instance()->achievementDefine->getAchievement(code);
    if (!entry) throw QaUsageError("no achievement " + code);
    return *entry;
}

AchievementData::AchievementSave& achievement(const std::string& code) {
    auto* record = achievements().getAchievementSave(code);
    if (!record) throw QaUsageError("no achievement " + code);
    return *record;
}

// "NAME CODE" operations that print one text.
template <class Body>
void addByCode(QaRegistry& qa, const std::string& name, Body body) {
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

template <class Body>
void addPlain(QaRegistry& qa, const std::string& name, Body body) {
    qa.add(name, "", [body](const Args& a) {
        qa::expectArgs(a, 0);
        return body();
    });
}

void registerMissionQa(QaRegistry& qa) {
    qa.add("MissionData.addDone", "CODE VALUE", [](const Args& a) {
        qa::expectArgs(a, 2);
        missions().addDone(nullptr, a[0], qa::toInt(a[1]));
        return qa::ok;
    });
    addByCode(qa, "MissionData.getMission",
              [](const std::string& c) { return engine::json::write(mission(c)); });
    addByCode(qa, "MissionData.reward", [](const std::string& c) {
        missions().reward(c);
        return qa::ok;
    });
    addByCode(qa, "MissionSave.canReward",
              [](const std::string& c) { return qa::text(mission(c).canReward(nullptr)); });
}

void registerAchievementQa(QaRegistry& qa) {
    qa.add("AchievementData.addDone", "CODE VALUE", [](const Args& a) {
        qa::expectArgs(a, 2);
        achievements().addDone(nullptr, a[0], qa::toInt(a[1]));
        return qa::ok;
    });
    addByCode(qa, "AchievementData.getAchievementSave",
              [](const std::string& c) { return engine::json::write(achievement(c)); });
    addByCode(qa, "AchievementData.reward", [](const std::string& c) {
        achievements().reward(achievementEntry(c));
        return qa::ok;
    });
    addByCode(qa, "AchievementSave.canReward",
              [](const std::string& c) { return qa::text(achievement(c).canReward(nullptr)); });
    addByCode(qa, "AchievementSave.getCurNumber",
              [](const std::string& c) { return qa::text(achievement(c).getCurNumber(nullptr)); });
    addByCode(qa, "AchievementSave.getCurGift",
              [](const std::string& c) { return engine::json::write(achievement(c).getCurGift(nullptr)); });
    addByCode(qa, "AchievementSave.getCurDetail",
              [](const std::string& c) { return achievement(c).getCurDetail(nullptr); });
    addByCode(qa, "AchievementSave.getCurProcessString",
              [](const std::string& c) { return achievement(c).getCurProcessString(nullptr); });
}

void registerVideoGiftQa(QaRegistry& qa) {
    addById(qa, "VideoGiftData.canReward", [](int id) { return qa::text(videoGifts().canReward(id)); });
    addById(qa, "VideoGiftData.reward", [](int id) {
        videoGifts().reward(id);
        return qa::ok;
    });
    addById(qa, "VideoGiftData.unlockNext", [](int id) {
        videoGifts().unlockNext(id);
        return qa::ok;
    });
    addPlain(qa, "VideoGiftData.haveAReward", [] { return qa::text(videoGifts().haveAReward()); });
}

void registerTutorialQa(QaRegistry& qa) {
    qa.add("TutorialData.setTutorial", "TYPE VALUE", [](const Args& a) {
        qa::expectArgs(a, 2);
        tutorials().setTutorial(qa::toEnum<TutorialManager::Type>(a[0], tutorialTypeNames), qa::toInt(a[1]));
        return qa::ok;
    });
    addPlain(qa, "TutorialData.doneAllTutorial", [] { return qa::text(tutorials().doneAllTutorial()); });
    addPlain(qa, "TutorialData.hasTutorial", [] { return qa::text(tutorials().hasTutorial()); });
}

}  // namespace

void registerRewardQa(QaRegistry& qa) {
    registerMissionQa(qa);
    registerAchievementQa(qa);
    registerVideoGiftQa(qa);
    registerTutorialQa(qa);
}

}  // namespace game
