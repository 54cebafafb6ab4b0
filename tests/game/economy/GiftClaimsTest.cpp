/*
 * Claims each kind of gift and checks that it pays what the designer data says, once, and is
 * refused otherwise. Most tests go through expectPaysOnce, which compares two Holdings snapshots
 * around a claim and then claims again. Calendar, VIP and video gifts also depend on the date, so
 * those tests start the game on chosen days, including earlier ones, to show that a clock set back
 * opens nothing. A refused claim must leave both the gift's state and the player's belongings as
 * they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "game/data/GameError.h"
#include "game/economy/GiftClaims.h"
#include "game/event/DailyGiftDefine.h"
#include "game/event/GrownGiftDefine.h"
#include "game/event/VideoGiftData.h"
#include "game/event/VipGiftDefine.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"
#include "game/session/GameSession.h"
#include "tests/game/GameFixture.h"

namespace {

using engine::DateTime;
using game::GameError;
using game::Common::Item;
using game::Common::ItemTypeUI;

/// Day `n` of the test, day 0 being the fixture's first start.
DateTime day(int n, int hour = 10) {
    // The day is added to the 20th without carrying into the next month, so n must stay at 11 or
    // below.
    return DateTime::fromCivil(2026, 12, 20 + n, hour, 0, 0);
}

/// What the player owns of every kind a gift can pay.
struct Holdings {
    int gold, ruby, energy, skip;
    size_t equipment, scrolls;
    // Materials and keys are counted in the live inventory when gainOf runs, not when the snapshot
    // was taken. Call gainOf on a new snapshot right away, because a stored one would report later
    // changes too.
    const game::Inventory* inventory;
    // Holds the count of one code only, that of the item the snapshot was made for. Asking for the
    // gain of another material or key makes at() throw.
    std::map<std::string, int> stacks;

    /// How much of `item` was gained since `before`.
    int gainOf(const Holdings& before, const Item& item) const {
        switch (item.type) {
            case ItemTypeUI::GOLD:
                return gold - before.gold;
            case ItemTypeUI::RUBY:
                return ruby - before.ruby;
            case ItemTypeUI::ENERGY:
                return energy - before.energy;
            case ItemTypeUI::SKIP:
                return skip - before.skip;
            case ItemTypeUI::RES:
                return inventory->getAllResByCode(item.code) - before.stacks.at(item.code);
            case ItemTypeUI::KEY:
                return inventory->getAllAttrByCode(item.code) - before.stacks.at(item.code);
            case ItemTypeUI::SCROLL:
            case ItemTypeUI::SCROLL_RANDOM:
                // Scrolls are counted as entries, whatever their code, so a random scroll can be
                // checked without knowing which one was drawn.
                return static_cast<int>(scrolls - before.scrolls);
            case ItemTypeUI::MAINITEM:
                return static_cast<int>(equipment - before.equipment);
        }
        // Reached only by a type without a case above. It reports no gain, so a gift of a new kind
        // with a non-zero amount fails the test until a case is added.
        return 0;
    }
};

/// What a reward item pays: its amount, one item for the single kinds.
int expectedGain(const Item& item) {
    // These kinds add one entry to the inventory whatever number the designer item carries, so the
    // number is ignored for them.
    const bool single = item.type == ItemTypeUI::SCROLL || item.type == ItemTypeUI::SCROLL_RANDOM ||
                        item.type == ItemTypeUI::MAINITEM;
    return single ? 1 : item.number;
}

class GiftClaimsTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        leaveMenu();
    }
    // Fetched again on each call, as are the player and the inventory, because start() in the
    // middle of a test begins a new run and a reference kept from before it would be stale.
    game::GiftClaims& claims() { return game::GameSession::current().giftClaims(); }
    game::PlayerData& player() { return *data().playerData; }
    game::Inventory& inventory() { return *data().inventory; }

    Holdings holdings(const Item& item) {
        Holdings h{player().gold,
                   player().ruby,
                   player().energy,
                   player().skip,
                   inventory().mainItems.size(),
                   inventory().scrollItems.size(),
                   &inventory(),
                   {}};
        // The entry is filled for each kind of item, but gainOf reads it only for materials and
        // keys. Keys are counted as attribute items, which is why the lookup depends on the type.
        h.stacks[item.code] = item.type == ItemTypeUI::KEY ? inventory().getAllAttrByCode(item.code)
                                                           : inventory().getAllResByCode(item.code);
        return h;
    }
    /// Claims with `claim` and checks it paid `item` once; a second claim
    /// refuses with "FAIL" and pays nothing.
    void expectPaysOnce(const Item& item, const std::function<void()>& claim) {
        const Holdings before = holdings(item);
        claim();
        EXPECT_EQ(holdings(item).gainOf(before, item), expectedGain(item)) << item.code;
        // A second snapshot after the first payment makes the last check measure the refused claim
        // alone, so a refusal that still paid would be caught.
        const Holdings after = holdings(item);
        EXPECT_THROW(
            try { claim(); } catch (const GameError& e) {
                EXPECT_STREQ(e.what(), "FAIL");
                // The text is checked inside the handler, and the error is then thrown on. Without
                // that, EXPECT_THROW would see no exception and report a failure.
                throw;
            },
            GameError);
        EXPECT_EQ(holdings(item).gainOf(after, item), 0) << item.code;
    }
};

TEST_F(GiftClaimsTest, CalendarOpensOneDayPerLaterDayAndNoneOnASetBackClock) {
    EXPECT_EQ(player().getCanRewarDaily(), 0);
    // The first start opened day 0 and these four open days 1 to 4, one each. The late start on
    // day 4 adds nothing, so five entries hold 0 and the other 23 hold -1.
    for (int n = 1; n < 5; ++n) start(day(n));
    start(day(4, 22));  // twice on one day
    for (int d = 0; d < 28; ++d) EXPECT_EQ(player().dailyGift[d], d < 5 ? 0 : -1) << d;
    EXPECT_EQ(player().getFirstLockGift(), 0);
    start(day(2));  // the clock set back two days
    // Going from day 2 to day 4 looks like a later day if only the previous start is remembered.
    // Entry 5 must stay locked, so the calendar has to compare with the latest day it ever opened.
    start(day(4));  // and forward again to the day already opened
    EXPECT_EQ(player().dailyGift[5], -1);
    start(day(5));
    EXPECT_EQ(player().dailyGift[5], 0);
}

TEST_F(GiftClaimsTest, EveryCalendarDayPaysItsDesignerItemOnce) {
    const auto& items = data().dailyGiftDefine->items;
    for (int d = 0; d < game::Event::DailyGiftDefine::dayCount; ++d) {
        // Opens the day directly instead of starting the game on 28 dates. An entry is -1 while
        // locked, 0 when claimable and 1 once claimed.
        player().dailyGift[d] = 0;
        expectPaysOnce(items[d], [&] { claims().claimDailyGift(d); });
        EXPECT_EQ(player().dailyGift[d], 1);
    }
    EXPECT_EQ(player().getCanRewarDaily(), -1);
    EXPECT_EQ(player().getFirstLockGift(), 0);  // all claimed: day 0 is shown
    // Valid days run from 0 to 27, so 28 is the first index past the end and must be refused.
    EXPECT_THROW(claims().claimDailyGift(28), GameError);
}

TEST_F(GiftClaimsTest, ADayWithoutRoomIsRefusedAndStaysClaimable) {
    const auto& items = data().dailyGiftDefine->items;
    // Finds a day of the wanted kind in the designer data, so the test does not depend on where
    // such days lie. When there is none, the failure is recorded and day 0 is returned, since
    // ADD_FAILURE does not stop the test.
    auto firstOf = [&](ItemTypeUI type) {
        for (int d = 0; d < 28; ++d)
            if (items[d].type == type) return d;
        ADD_FAILURE() << "no day of kind " << static_cast<int>(type);
        return 0;
    };
    // Lowering the open slots to the number already taken leaves no room. Materials and scrolls
    // share one set of slots and equipment has its own, which is why the refusals below differ.
    inventory().currentOpenSlotResource =
        static_cast<int>(inventory().resourceItems.size() + inventory().scrollItems.size());
    inventory().currentOpenSlotMainItem = static_cast<int>(inventory().mainItems.size());
    ASSERT_EQ(inventory().getFreeSlotResource(), 0);
    struct Case {
        ItemTypeUI type;
        const char* refusal;
    };
    for (Case c : {Case{ItemTypeUI::RES, "DAILY_RES"}, Case{ItemTypeUI::SCROLL_RANDOM, "DAILY_RES"},
                   Case{ItemTypeUI::MAINITEM, "DAILY_MAIN"}}) {
        const int d = firstOf(c.type);
        player().dailyGift[d] = 0;
        const Holdings before = holdings(items[d]);
        try {
            claims().claimDailyGift(d);
            ADD_FAILURE() << "claimed day " << d;
        } catch (const GameError& e) {
            EXPECT_STREQ(e.what(), c.refusal);
        }
        // Room has to be checked before the day is marked or anything is paid, so the player can
        // make space and claim the same day later.
        EXPECT_EQ(player().dailyGift[d], 0);
        EXPECT_EQ(holdings(items[d]).gainOf(before, items[d]), 0);
    }
    const int key = firstOf(ItemTypeUI::KEY);  // keys need no slot
    player().dailyGift[key] = 0;
    expectPaysOnce(items[key], [&] { claims().claimDailyGift(key); });
}

TEST_F(GiftClaimsTest, AClaimAfterMidnightSpendsThatDaysOpening) {
    // Only the clock moves, so day 1 has not been opened by a start. Claiming on that date uses up
    // its opening: the start at 9 o'clock finds nothing to claim, and entry 1 opens on day 2.
    game().engine().clock().set(day(1, 0));  // past midnight, no restart
    claims().claimDailyGift(0);
    start(day(1, 9));
    EXPECT_EQ(player().getCanRewarDaily(), -1);
    EXPECT_EQ(player().dailyGift[1], -1);
    start(day(2));
    EXPECT_EQ(player().dailyGift[1], 0);
}

TEST_F(GiftClaimsTest, TheVipTierReachedIsClaimableOncePerDayAndTheNextTierOpens) {
    const auto points = data().playerDefine->iapGiftPoint;  // copies: the run starts again below
    const auto tiers = data().vipGiftDefine->stackGifts;
    player().addTotalIAPPurchared(points[2]);
    EXPECT_TRUE(player().haveRewardIAPStack());
    // The purchase went straight to the points of tier 2. Only the tier reached becomes claimable,
    // so the lower one is refused although its points are covered.
    EXPECT_THROW(claims().claimVipTier(1), GameError);  // passed over, not reached
    for (const Item& item : tiers[2].items) {
        // Each item is checked on its own claim of the same tier.
        player().setRewardIAPStackGift(2, 0);
        expectPaysOnce(item, [&] { claims().claimVipTier(2); });
    }
    // A later start on the same date leaves the tier claimed; the start on day 1 opens it again.
    start(day(0, 20));
    EXPECT_FALSE(player().haveRewardIAPStack());
    start(day(1));
    EXPECT_EQ(player().rewardIAPStackGift[2], 0);
    claims().claimVipTier(2);
    start(day(0));  // a clock set back reopens nothing
    EXPECT_EQ(player().rewardIAPStackGift[2], 1);
    start(day(1));
    // Adds exactly the points missing between the two tiers, so the total equals the threshold of
    // tier 3. Meeting it is enough to open the tier.
    player().addTotalIAPPurchared(points[3] - points[2]);
    EXPECT_EQ(player().rewardIAPStackGift[3], 0);
}

TEST_F(GiftClaimsTest, AGrownGiftPaysOnceFromItsLevel) {
    const auto& gifts = data().grownGiftDefine->growGifts;
    EXPECT_THROW(claims().claimGrownGift(0), GameError);
    player().level = gifts[0].level;
    // The level was written straight to the field, so the gifts it opens are refreshed by hand
    // before the claim. The level equals that of gift 0 and does not exceed it, and gift 3 stays
    // out of reach below.
    player().refreshGrownGift();
    expectPaysOnce(gifts[0].item, [&] { claims().claimGrownGift(0); });
    EXPECT_THROW(claims().claimGrownGift(3), GameError);
}

TEST_F(GiftClaimsTest, SevenVideoStepsPayTheirGiftsStrictlyInOrder) {
    const auto gifts = data().videoGiftData->gifts;
    // Step 1 is refused while step 0 is unclaimed. In the loop each claim opens the next step, and
    // the repeated claim inside expectPaysOnce shows that a finished step does not pay again.
    EXPECT_THROW(claims().claimVideoGift(1), GameError);
    for (int id = 0; id < game::VideoGiftData::stepCount; ++id)
        expectPaysOnce(gifts[id].asItem(), [&] { claims().claimVideoGift(id); });
    // With all steps claimed, a late start on the same date offers nothing. The next day begins
    // again at step 0.
    start(day(0, 23));
    EXPECT_FALSE(data().videoGiftData->haveAReward());
    start(day(1));
    EXPECT_TRUE(data().videoGiftData->canReward(0));
    claims().claimVideoGift(0);
    start(day(0));  // set back: the claimed step stays claimed
    EXPECT_FALSE(data().videoGiftData->canReward(0));
}

TEST_F(GiftClaimsTest, MissionsAndAchievementsPayTheirGiftsOnce) {
    const auto& mission = data().missionDefine->missions.front();
    // Adds progress one at a time up to exactly the mission's number, which is the least that
    // makes it claimable.
    for (int i = 0; i < mission.number; ++i) data().missionData->addDone(mission.code, 1);
    expectPaysOnce(mission.gift.asItem(), [&] { claims().claimMission(mission.code); });

    const auto& achievement = data().achievementDefine->achievements.front();
    data().achievementData->addDone(achievement.code, achievement.number);
    // The gift must be read before the claim. Claiming moves the achievement to its next step, and
    // getCurGift would then return that step's gift instead of the one paid.
    Item gift =
        data().achievementData->getAchievementSave(achievement.code)->getCurGift(achievement).asItem();
    expectPaysOnce(gift, [&] { claims().claimAchievement(achievement.code); });
    EXPECT_THROW(claims().claimMission("NO-SUCH"), GameError);
}

TEST_F(GiftClaimsTest, TheSpecialGiftPaysTheFiguresItIsGiven) {
    const int gold = player().gold, ruby = player().ruby;
    claims().paySpecialGift(180, 2);
    EXPECT_EQ(player().gold, gold + 180);
    EXPECT_EQ(player().ruby, ruby + 2);
    // A negative amount is refused, so this call cannot be used to take gold away.
    EXPECT_THROW(claims().paySpecialGift(-1, 0), GameError);
}

TEST_F(GiftClaimsTest, EveryClaimTellsItsListeners) {
    int heard = 0;
    // The listener writes to heard by reference. The connection is declared after heard and is
    // therefore destroyed before it.
    auto connection = claims().changed.add([&] { ++heard; });
    claims().claimDailyGift(0);
    EXPECT_THROW(claims().claimDailyGift(0), GameError);
    // The first claim is reported once and the refused second one not at all, so listeners hear
    // only of claims that paid.
    EXPECT_EQ(heard, 1);
}

}  // namespace
