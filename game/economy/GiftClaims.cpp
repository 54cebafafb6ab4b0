/*
 * Pays free gifts, missions and achievements, and lets a repeated press find nothing left to pay.
 * Most claims take the same path: find the entry in the designer data, test its saved state, mark
 * it, pay through payout_, then raise changed so listeners read the settled state. Lookups and
 * checks throw ahead of the first write, so their refusals leave the books untouched. Marking
 * comes before paying, so a claim cut off in between cannot be paid a second time. The
 * end-of-battle gift has no saved mark here and depends on its caller for that.
 */
#include "game/economy/GiftClaims.h"

#include "game/data/DatePassHelper.h"
#include "game/data/GameError.h"
#include "game/event/DailyGiftDefine.h"
#include "game/event/GrownGiftDefine.h"
#include "game/event/VideoGiftData.h"
#include "game/event/VipGiftDefine.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"

namespace game {
namespace {

using Common::ItemTypeUI;

constexpr int claimable = 0;
constexpr int claimed = 1;

/// The state of entry `index` of a gift-state array; "NOT_EXIST" outside it.
int& stateAt(std::vector<int>& states, int index) {
    // The saved states and the designer's list are separate vectors that may differ in length, so
    // passing entryAt does not prove an index valid here.
    if (index < 0 || static_cast<size_t>(index) >= states.size()) throw GameError("NOT_EXIST");
    return states[static_cast<size_t>(index)];
}

// The result refers into `list` and is not a copy, so it lasts only while that list keeps its
// entries.
template <class T>
const T& entryAt(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) throw GameError("NOT_EXIST");
    return list[static_cast<size_t>(index)];
}

void requireClaimable(int state) {
    // Anything but 0 is refused, not just 1, so a state with another meaning cannot be paid by
    // mistake.
    if (state != claimable) throw GameError("FAIL");
}

/// The inventory has room for what `item` adds.
void requireRoom(const Inventory& inventory, const Common::Item& item) {
    // Materials and both kinds of scroll share the material grid; currencies, energy and skips
    // take no slot and pass both tests.
    const bool material = item.type == ItemTypeUI::RES || item.type == ItemTypeUI::SCROLL ||
                          item.type == ItemTypeUI::SCROLL_RANDOM;
    if (material && inventory.getFreeSlotResource() < 1) throw GameError("DAILY_RES");
    if (item.type == ItemTypeUI::MAINITEM && inventory.getFreeSlotMain() < 1) throw GameError("DAILY_MAIN");
}

}  // namespace

Common::Item GiftClaims::claimDailyGift(int day) {
    const Common::Item& item = entryAt(books_.daily.items, day);
    requireClaimable(stateAt(books_.player.dailyGift, day));
    requireRoom(books_.inventory, item);
    // The date is stored only once every check above has passed, so a full inventory does not use
    // up the day.
    DatePassHelper::saveNowUnlessAhead("DAILYGIFT", DatePassHelper::DateFormat::ddMMyyyy);
    books_.player.rewardDailyGift(day);
    payout_.pay(item);
    changed();
    return item;
}

void GiftClaims::claimVipTier(int tier) {
    const auto& gift = entryAt(books_.vip.stackGifts, tier);
    requireClaimable(stateAt(books_.player.rewardIAPStackGift, tier));
    // One mark covers the whole tier, set before the loop, so its items are paid together or not
    // at all on a later press.
    books_.player.setRewardIAPStackGift(tier, claimed);
    for (const auto& item : gift.items) payout_.pay(item);
    changed();
}

Common::Item GiftClaims::claimGrownGift(int id) {
    const auto& gift = entryAt(books_.grown.growGifts, id);
    requireClaimable(stateAt(books_.player.rewardGrownGift, id));
    books_.player.rewardGrownUp(id);
    payout_.pay(gift.item);
    changed();
    return gift.item;
}

Event::GiftSlot::Gift GiftClaims::claimVideoGift(int id) {
    const auto& gift = entryAt(books_.videoGifts.gifts, id);
    requireClaimable(stateAt(books_.videoGifts.status, id));
    if (const auto* paid = books_.videoGifts.claim(id)) payout_.pay(*paid);
    changed();
    return gift;
}

Event::GiftSlot::Gift GiftClaims::claimMission(const std::string& code) {
    // The definition is looked up first so that an unknown code stops before the mission record is
    // touched; it also supplies the gift returned.
    const Mission* mission = books_.missionDefine.getMission(code);
    if (!mission) throw GameError("NOT_EXIST");
    payout_.pay(books_.missions.claim(code));  // marks it claimed, then pays its gift
    changed();
    return mission->gift;
}

Event::GiftSlot::Gift GiftClaims::claimAchievement(const std::string& code) {
    const Achievement* achievement = books_.achievementDefine.getAchievement(code);
    auto* record = books_.achievements.getAchievementSave(code);
    if (!achievement || !record) throw GameError("NOT_EXIST");
    // Kept by value because the record has moved on: asking again after the claim would concern
    // the next step, not the one being paid.
    const auto gift = books_.achievements.claim(*achievement);  // moves on a step
    payout_.pay(gift);
    changed();
    return gift;
}

void GiftClaims::paySpecialGift(int gold, int rubies) {
    // Both figures are tested before either is paid: 50 gold with -1 rubies adds no gold. Zeros
    // are skipped, yet changed is still raised.
    if (gold < 0 || rubies < 0) throw GameError("INVALID_AMOUNT");
    if (gold > 0) books_.player.addGold(gold);
    if (rubies > 0) books_.player.addRuby(rubies);
    changed();
}

}  // namespace game
