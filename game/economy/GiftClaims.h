#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "game/common/Item.h"
#include "game/economy/Payout.h"
#include "game/event/GiftSlot.h"

namespace game {

class AchievementData;
class AchievementDefine;
class Inventory;
class MainItemsDefine;
class MissionData;
class MissionDefine;
class PlayerData;
class VideoGiftData;
namespace Event {
class DailyGiftDefine;
class GrownGiftDefine;
class VipGiftDefine;
}  // namespace Event

/// The models and designer data the gift claims read and change.
struct GiftBooks {
    PlayerData& player;
    Inventory& inventory;
    /// The catalogue random scrolls are drawn from.
    const MainItemsDefine& items;
    VideoGiftData& videoGifts;
    MissionData& missions;
    const MissionDefine& missionDefine;
    AchievementData& achievements;
    const AchievementDefine& achievementDefine;
    const Event::DailyGiftDefine& daily;
    const Event::VipGiftDefine& vip;
    const Event::GrownGiftDefine& grown;
};

/// Claims of the free gifts, missions and achievements: each checks the
/// claim, marks it claimed (saved) and pays its reward once, so a second
/// press, callback or start finds it claimed and pays nothing. A refusal
/// is a GameError raised before anything changes: "NOT_EXIST" for a day,
/// tier, gift, step or code that does not exist, "FAIL" for one that is not
/// claimable now. Every claim raises `changed` after paying.
class GiftClaims {
  public:
    explicit GiftClaims(const GiftBooks& books)
        : books_(books), payout_(books.player, books.inventory, books.items) {}

    /// The models and data the claims change, for the screens that show them.
    const GiftBooks& books() const { return books_; }

    /// Raised after every claim (the menu's dots listen).
    engine::Signal<> changed;

    /// Claims calendar day `day` (0..27) and returns the item it paid. A
    /// material, scroll or random-scroll day needs a free material slot
    /// ("DAILY_RES"), an equipment day a free equipment slot ("DAILY_MAIN");
    /// keys need none. Today is stored as the calendar's day, so a claim
    /// after midnight spends that day's opening.
    Common::Item claimDailyGift(int day);
    /// Claims VIP tier `tier` (0..4): every item of its stack gift.
    void claimVipTier(int tier);
    /// Claims level-growth gift `id` (0..2).
    Common::Item claimGrownGift(int id);
    /// Claims video step `id` (0..6), after its video was watched; the next
    /// step opens. Returns the gift paid.
    Event::GiftSlot::Gift claimVideoGift(int id);
    /// Claims the complete mission `code`; returns its gift.
    Event::GiftSlot::Gift claimMission(const std::string& code);
    /// Claims the current step of achievement `code`; returns the gift paid.
    Event::GiftSlot::Gift claimAchievement(const std::string& code);
    /// The end-of-battle gift after its video: the battle's gold and rubies
    /// once more ("INVALID_AMOUNT" for a negative figure). The popup offers
    /// it once per result.
    void paySpecialGift(int gold, int rubies);

  private:
    GiftBooks books_;
    Payout payout_;
};

}  // namespace game
