/*
 * Registers console operations that read and change missions, achievements and the video gift
 * chain. Small wrappers check the argument count and hand the argument to a body, which calls the
 * data model and returns the text to print. Claims are paid through one Payout shared by the three
 * groups. The operations run long after registration and hold the models and definitions by
 * reference, so those objects must outlive them.
 */
#include "game/menus/missions/RewardQa.h"

#include <memory>

#include "engine/store/Json.h"
#include "game/data/GameAssets.h"
#include "game/economy/Payout.h"
#include "game/event/VideoGiftData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

// Turns a null lookup into a usage error, so the bodies can work on a reference to the model's own
// record without checking again.
MissionData::MissionSave& mission(MissionData& missions, const std::string& code) {
    auto* record = missions.getMission(code);
    if (!record) throw QaUsageError("no mission " + code);
    return *record;
}

// The definition is looked up apart from the saved record. Operations such as canReward need both,
// and a code missing from either ends in the same message.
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

// Returns the saved progress, while achievementEntry returns the definition; the getCur operations
// combine the two.
AchievementData::AchievementSave& achievement(AchievementData& achievements, const std::string& code) {
    auto* record = achievements.getAchievementSave(code);
    if (!record) throw QaUsageError("no achievement " + code);
    return *record;
}

// "NAME CODE" operations that print one text.
template <class Body>
void addByCode(QaRegistry& qa, const std::string& name, Body body) {
    // The body is copied into the stored lambda because the parameter ends with this call.
    // Whatever the body itself captured by reference still has to live on.
    qa.add(name, "CODE", [body](const Args& a) {
        // The count is checked before a[0] is read.
        qa::expectArgs(a, 1);
        return body(a[0]);
    });
}

// "NAME ID" operations of the video chain.
template <class Body>
void addById(QaRegistry& qa, const std::string& name, Body body) {
    qa.add(name, "ID", [body](const Args& a) {
        qa::expectArgs(a, 1);
        // The text is converted to a number first, so the bodies only deal with an int.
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

void registerMissionQa(QaRegistry& qa, MissionData& missions, const MissionDefine& define,
                       std::shared_ptr<Payout> payout) {
    // Registered directly because it takes two arguments, which addByCode does not allow for.
    qa.add("MissionData.addDone", "CODE VALUE", [&missions](const Args& a) {
        qa::expectArgs(a, 2);
        // The code goes straight to the model without the lookup through mission, so handling an
        // unknown code is up to addDone.
        missions.addDone(a[0], qa::toInt(a[1]));
        return qa::ok;
    });
    addByCode(qa, "MissionData.getMission",
              [&missions](const std::string& c) { return engine::json::write(mission(missions, c)); });
    addByCode(qa, "MissionData.reward", [&missions, payout](const std::string& c) {
        // The claim is evaluated before the payment, so a claim that throws pays nothing.
        payout->pay(missions.claim(c));
        return qa::ok;
    });
    addByCode(qa, "MissionSave.canReward", [&missions, &define](const std::string& c) {
        return qa::text(mission(missions, c).canReward(missionEntry(define, c)));
    });
}

void registerAchievementQa(QaRegistry& qa, AchievementData& achievements, const AchievementDefine& define,
                           std::shared_ptr<Payout> payout) {
    qa.add("AchievementData.addDone", "CODE VALUE", [&achievements, &define](const Args& a) {
        qa::expectArgs(a, 2);
        achievements.addDone(a[0], qa::toInt(a[1]));
        return qa::ok;
    });
    addByCode(qa, "AchievementData.getAchievementSave", [&achievements, &define](const std::string& c) {
        return engine::json::write(achievement(achievements, c));
    });
    addByCode(qa, "AchievementData.reward", [&achievements, &define, payout](const std::string& c) {
        // Unlike the mission claim, this one takes the definition entry instead of the code, so an
        // undefined code is refused by achievementEntry before anything is claimed.
        payout->pay(achievements.claim(achievementEntry(define, c)));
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
        // The result is returned as it is, since it is already text and needs neither qa::text nor
        // JSON.
        return achievement(achievements, c).getCurDetail(achievementEntry(define, c));
    });
    addByCode(qa, "AchievementSave.getCurProcessString", [&achievements, &define](const std::string& c) {
        return achievement(achievements, c).getCurProcessString(achievementEntry(define, c));
    });
}

void registerVideoGiftQa(QaRegistry& qa, VideoGiftData& videoGifts, std::shared_ptr<Payout> payout) {
    addById(qa, "VideoGiftData.canReward",
            [&videoGifts](int id) { return qa::text(videoGifts.canReward(id)); });
    addById(qa, "VideoGiftData.reward", [&videoGifts, payout](int id) {
        // A null gift pays nothing, yet the answer is still ok. The printed result therefore does
        // not tell whether anything was paid; canReward can be asked beforehand.
        if (const auto* gift = videoGifts.claim(id)) payout->pay(*gift);
        return qa::ok;
    });
    addById(qa, "VideoGiftData.unlockNext", [&videoGifts](int id) {
        videoGifts.unlockNext(id);
        return qa::ok;
    });
    addPlain(qa, "VideoGiftData.haveAReward", [&videoGifts] { return qa::text(videoGifts.haveAReward()); });
}

}  // namespace

void registerRewardQa(QaRegistry& qa, GameAssets& assets) {
    // The lambdas hold copies of this shared pointer, which keeps the Payout alive after this
    // function returns. The models behind `assets` are dereferenced here, so they must exist
    // before registration.
    const auto payout =
        std::make_shared<Payout>(*assets.playerData, *assets.inventory, *assets.mainItemsDefine);
    registerMissionQa(qa, *assets.missionData, *assets.missionDefine, payout);
    registerAchievementQa(qa, *assets.achievementData, *assets.achievementDefine, payout);
    registerVideoGiftQa(qa, *assets.videoGiftData, payout);
}

}  // namespace game
