/*
 * Checks what gift payouts add to the player and the inventory, and the order in which the daily
 * video gifts can be claimed. Payout is built afresh over the fixture's live player, inventory and
 * item definitions, so the tests pay an item and then read the same objects back. The video chain
 * goes through the session's GiftClaims instead, and its status list shows each step as -1 for
 * locked, 0 for claimable and 1 for claimed.
 */
#include <gtest/gtest.h>

#include "game/common/Item.h"
#include "game/data/GameError.h"
#include "game/economy/GiftClaims.h"
#include "game/economy/Payout.h"
#include "game/event/VideoGiftData.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/PlayerData.h"
#include "game/session/GameSession.h"
#include "tests/game/GameFixture.h"

namespace {

using game::Common::Item;
using game::Common::ItemTypeUI;

class GiftRewardTest : public GameFixture {
  protected:
    game::PlayerData& player() { return *data().playerData; }
    game::Inventory& inventory() { return *data().inventory; }
    game::Payout payout() { return {player(), inventory(), *data().mainItemsDefine}; }
    static game::GiftClaims& claims() { return game::GameSession::current().giftClaims(); }
};

TEST_F(GiftRewardTest, CurrenciesArePaidTimesTheMultiple) {
    struct Case {
        ItemTypeUI type;
        // A pointer to member lets one loop body read four different balances.
        int game::PlayerData::*balance;
    };
    for (Case c :
         {Case{ItemTypeUI::GOLD, &game::PlayerData::gold}, Case{ItemTypeUI::RUBY, &game::PlayerData::ruby},
          Case{ItemTypeUI::SKIP, &game::PlayerData::skip},
          Case{ItemTypeUI::ENERGY, &game::PlayerData::energy}}) {
        const int before = player().*c.balance;
        payout().pay(Item{"X", c.type, 7}, 3);
        // Amount 7 times multiple 3 gives 21 on top of the balance read in this round.
        EXPECT_EQ(player().*c.balance, before + 21) << static_cast<int>(c.type);
    }
}

TEST_F(GiftRewardTest, StacksGetTheWholeAmountAndSinglesOnlyOneItem) {
    payout().pay(Item{"VAI-THO", ItemTypeUI::RES, 30}, 2);
    EXPECT_EQ(inventory().getAllResByCode("VAI-THO"), 60);
    payout().pay(Item{"SILVER-KEY", ItemTypeUI::KEY, 3}, 1);
    EXPECT_EQ(inventory().getAllAttrByCode("SILVER-KEY"), 3);

    // Five scrolls times two would be ten, but a single scroll is added.
    payout().pay(Item{"ARMOR-KAIRO-GREEN-SCROLL", ItemTypeUI::SCROLL, 5}, 2);
    ASSERT_EQ(inventory().scrollItems.size(), 1u);
    EXPECT_EQ(inventory().scrollItems[0].code, "ARMOR-KAIRO-GREEN-SCROLL");

    const size_t equipment = inventory().mainItems.size();
    payout().pay(Item{"RING-KAIRO-GREEN", ItemTypeUI::MAINITEM, 4}, 2);
    ASSERT_EQ(inventory().mainItems.size(), equipment + 1);
    EXPECT_EQ(inventory().mainItems.back().code, "RING-KAIRO-GREEN");
    EXPECT_EQ(inventory().mainItems.back().level, 0);
}

TEST_F(GiftRewardTest, RandomScrollHasExactlyTheNamedRarity) {
    // The code is a rarity number, and "3" gives PINK. Five payments at multiple 2 leave five
    // scrolls, so the multiple adds none here either.
    for (int i = 0; i < 5; ++i) payout().pay(Item{"3", ItemTypeUI::SCROLL_RANDOM, 1}, 2);
    ASSERT_EQ(inventory().scrollItems.size(), 5u);
    for (const auto& scroll : inventory().scrollItems)
        EXPECT_EQ(data().mainItemsDefine->getScrollByCode(scroll.code)->color, game::ItemColor::PINK)
            << scroll.code;
    payout().pay(Item{"WHITE", ItemTypeUI::SCROLL_RANDOM, 1}, 1);  // not a rarity: nothing
    payout().pay(Item{"0", ItemTypeUI::SCROLL_RANDOM, 1}, 1);      // no WHITE scrolls: nothing
    EXPECT_EQ(inventory().scrollItems.size(), 5u);
}

TEST_F(GiftRewardTest, SimpleGiftsPayLikeRewardItems) {
    const int gold = player().gold;
    // No multiple is passed for a simple gift, and the amount is paid once.
    payout().pay(game::Event::GiftSlot::Gift{"GOLD", game::Event::ShopItemType::GOLD, 500});
    payout().pay(game::Event::GiftSlot::Gift{"THAO-MOC", game::Event::ShopItemType::RES, 20});
    EXPECT_EQ(player().gold, gold + 500);
    EXPECT_EQ(inventory().getAllResByCode("THAO-MOC"), 20);
}

TEST_F(GiftRewardTest, VideoChainIsClaimedStrictlyInOrderSevenTimesADay) {
    auto& chain = *data().videoGiftData;
    EXPECT_EQ(chain.status, (std::vector<int>{0, -1, -1, -1, -1, -1, -1}));
    EXPECT_THROW(claims().claimVideoGift(1), game::GameError);
    EXPECT_THROW(claims().claimVideoGift(7), game::GameError);
    ASSERT_EQ(chain.gifts.size(), 7u);
    // The first step gets a known reward so that the balance can be checked. Later steps keep
    // their own gifts, which may hold rubies too, hence the "at least" comparison after the loop.
    chain.gifts[0] = {"RUBY", game::Event::ShopItemType::RUBY, 9};
    const int ruby = player().ruby;
    // Each claim has to open the next step, or canReward would fail for the following id.
    for (int id = 0; id < game::VideoGiftData::stepCount; ++id) {
        EXPECT_TRUE(chain.canReward(id));
        claims().claimVideoGift(id);
        EXPECT_FALSE(chain.canReward(id));
    }
    EXPECT_GE(player().ruby, ruby + 9);
    EXPECT_EQ(chain.status, std::vector<int>(7, 1));
    EXPECT_FALSE(chain.haveAReward());
    restart();
    // Read through data() again, because chain was bound before the restart.
    EXPECT_FALSE(data().videoGiftData->haveAReward());  // same day: still claimed
    run_.reset();
    // A start on another day puts the chain back to its first step.
    start(engine::DateTime::fromCivil(2026, 12, 21, 9, 0, 0));
    EXPECT_EQ(data().videoGiftData->status, (std::vector<int>{0, -1, -1, -1, -1, -1, -1}));
}

TEST_F(GiftRewardTest, UnlockNextOpensTheFollowingStepOnly) {
    auto& chain = *data().videoGiftData;
    // Step 3 opens although steps 0 to 2 are unclaimed, so unlockNext itself does not check the
    // order; claimVideoGift refuses a locked step.
    chain.unlockNext(2);
    EXPECT_EQ(chain.status, (std::vector<int>{0, -1, -1, 0, -1, -1, -1}));
    chain.unlockNext(6);  // no step after the last
    EXPECT_EQ(chain.status.size(), 7u);
}

}  // namespace
