/*
 * Works out the number behind each menu dot from the claim books and the upgrade rules.
 * WatchingNotifier subscribes to the shared change signals, and each signal leads through refresh
 * and setUI to the subclass's count, then to showDot. The counts only read the models, so they can
 * run as often as the signals fire.
 */
#include "game/notifiers/MenuNotifiers.h"

#include <algorithm>

#include "game/economy/GiftClaims.h"
#include "game/economy/ItemUpgrade.h"
#include "game/event/VideoGiftData.h"
#include "game/items/MainItemInven.h"
#include "game/player/CounterEvents.h"
#include "game/player/PlayerData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"

namespace game {

void WatchingNotifier::onCreate() {
    // The braced list needs all five signals to be of one type; a signal with another signature
    // needs its own listen call.
    for (auto* signal :
         {&claims.changed, &counters.onChangeGold, &counters.onChangeRuby, &counters.onChangePlayerStat,
          &claims.books().missions.progressed, &claims.books().achievements.progressed})
        listen(*signal, [this] { refresh(); });
    // The base class makes the first evaluation.
    Notifier::onCreate();
}

void WatchingNotifier::setUI() {
    counter = count();
    showDot();
}

int DailyGiftNotifier::count() const {
    // -1 means no calendar day can be claimed.
    return claims.books().player.getCanRewarDaily() != -1 ? 1 : 0;
}

int GrownGiftNotifier::count() const {
    const auto& states = claims.books().player.rewardGrownGift;
    // A state of 0 marks a gift that is ready to claim.
    return static_cast<int>(std::count(states.begin(), states.end(), 0));
}

int VipGiftNotifier::count() const {
    return claims.books().player.haveRewardIAPStack() ? 1 : 0;
}

int EventNotifier::count() const {
    const auto& player = claims.books().player;
    const auto& grown = player.rewardGrownGift;
    // Repeats the tests of the daily, growth and VIP dots, so a change to one of those must be
    // made here too.
    const bool any = std::count(grown.begin(), grown.end(), 0) > 0 || player.haveRewardIAPStack() ||
                     player.getCanRewarDaily() != -1;
    return any ? 1 : 0;
}

int VidGiftNotifier::count() const {
    return claims.books().videoGifts.haveAReward() ? 1 : 0;
}

int MissionNotifer::count() const {
    const GiftBooks& books = claims.books();
    int n = 0;
    // A saved record whose code has no definition is skipped.
    for (const auto& record : books.missions.missions)
        if (const Mission* mission = books.missionDefine.getMission(record.code))
            n += record.canReward(*mission) ? 1 : 0;
    for (const auto& record : books.achievements.achievements)
        if (const Achievement* entry = books.achievementDefine.getAchievement(record.code))
            n += record.canReward(*entry) ? 1 : 0;
    return n;
}

int UpgradeNotifier::count() const {
    int n = 0;
    for (MainItemType slot :
         {MainItemType::ARMOR, MainItemType::GLOVER, MainItemType::SHOE, MainItemType::PANTS})
        if (const MainItemInven* item = claims.books().player.getItemByType(slot))
            n += upgrade_.canUpgradeWithGold(*item) || upgrade_.canUpgradeWithRuby(*item) ? 1 : 0;
    return n;
}

}  // namespace game
