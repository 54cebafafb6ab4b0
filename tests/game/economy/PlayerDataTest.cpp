/*
 * Covers the player's own numbers: the purse, the stats drawn from worn items, levels and
 * experience, purchase tiers and the moment to offer a rating. Most tests put the player or the
 * loaded curve into a chosen state, call one operation and compare the result. Gift lists share
 * one code throughout: -1 is closed, 0 can be claimed and 1 has been claimed.
 */
#include <gtest/gtest.h>

#include "game/data/GameError.h"
#include "game/event/GrownGiftDefine.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "tests/game/GameFixture.h"

namespace {

using game::MainItemType;

class PlayerDataTest : public GameFixture {
  protected:
    game::PlayerData& player() { return *data().playerData; }
    game::PlayerDefine& curve() { return *data().playerDefine; }
};

TEST_F(PlayerDataTest, FirstRunStartsWithTheStarterKitAndTheFirstDailyGiftOpen) {
    const auto& p = player();
    // Compared as one tuple, so a changed starting value shows together with the others in a
    // single failure.
    EXPECT_EQ(std::tie(p.gold, p.ruby, p.energy, p.skip, p.level, p.exp),
              std::make_tuple(1000, 100, 100, 5, 0, 0));
    EXPECT_EQ(p.armorSlot, "ARMOR-KAIRO-WHITE|1");
    EXPECT_EQ(p.gloverSlot, "GLOVER-KAIRO-WHITE|6");
    // Slots are numbered 0 to 5, and the starter kit must fill each of them.
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_NE(p.getItemByType(static_cast<MainItemType>(slot)), nullptr) << slot;
    ASSERT_EQ(p.dailyGift.size(), 28u);
    EXPECT_EQ(p.dailyGift[0], 0);
    EXPECT_EQ(p.dailyGift[1], -1);
    EXPECT_EQ(p.rewardIAPStackGift, std::vector<int>(5, -1));
    EXPECT_EQ(p.curVip, -1);
    EXPECT_EQ(p.firstDate, "12/20/2026");
    EXPECT_GT(p.atk, curve().getATK(0));  // the starter items count at once
}

TEST_F(PlayerDataTest, ASpendLargerThanThePurseIsRefusedAndChangesNothing) {
    player().gold = 40;
    try {
        // Spending is adding a negative amount. The limit is exact: 50 out of 40 is refused, while
        // 40 out of 40 is fine and leaves 0.
        player().addGold(-50);
        FAIL() << "not refused";
    } catch (const game::GameError& e) {
        EXPECT_EQ(e.code(), "NOT_ENOUGHT_GOLD");
    }
    EXPECT_EQ(player().gold, 40);
    player().addGold(-40);
    EXPECT_EQ(player().gold, 0);
    // A new player has 5 skips, so 6 is the smallest spend that must fail.
    EXPECT_THROW(player().addSkip(-6), game::GameError);
}

TEST_F(PlayerDataTest, PercentagesCompoundOverTheBonusesBeforeThem) {
    game::MainItem ring;
    ring.code = "RING-KAIRO-TEST";
    ring.itemType = MainItemType::RING;
    ring.optionItem = {{10, game::TypeBonus::ADD, game::IncreaTarget::ATK, 0},
                       {10, game::TypeBonus::PERCENT, game::IncreaTarget::ATK, 0}};
    // The definition has to be in the list before the factory is asked for its code.
    data().mainItemsDefine->mainItem.push_back(ring);
    curve().baseDamage = 100;
    // Takes off the starter kit so that only the test ring adds to the base, and makes the player
    // work out the stats again with the new base damage.
    for (int slot = 0; slot < 6; ++slot) player().UnEquippItem(static_cast<MainItemType>(slot));
    ASSERT_EQ(player().atk, 100);
    data().inventory->pickUpAItem(game::ItemFactory::makeAMainItem("RING-KAIRO-TEST"));
    player().equippItem(MainItemType::RING, data().inventory->mainItems.back().key);
    EXPECT_EQ(player().atk, 121);  // 100 + 10, then + 11
    // The bonus shown is 20, not the 21 the attack really gained: it leaves out the compounding.
    EXPECT_EQ(player().getDamageBonus(), 20);
}

// The experience for level n is looked up with n itself, so the gain pays for level 1, then for
// level 2, and 5 remain. Grown gifts open for each level passed, not just for the last one.
TEST_F(PlayerDataTest, OneGainCanPassTwoLevelsAndTheSurplusCarries) {
    const int first = curve().getEXP(1);
    const int second = curve().getEXP(2);
    player().addExp(first + second + 5);
    EXPECT_EQ(player().level, 2);
    EXPECT_EQ(player().exp, 5);
    const auto& gifts = data().grownGiftDefine->growGifts;
    for (size_t i = 0; i < gifts.size(); ++i)
        EXPECT_EQ(player().rewardGrownGift[i], gifts[i].level <= 2 ? 0 : -1) << i;
}

TEST_F(PlayerDataTest, LevelStopsAtNinetyNineAndDiscardsFurtherExperience) {
    player().level = 98;
    // Pays for the last level with 1000 to spare. The surplus is dropped, since no further level
    // could use it.
    player().addExp(curve().getEXP(99) + 1000);
    EXPECT_EQ(player().level, 99);
    EXPECT_EQ(player().exp, 0);
    player().addExp(500);
    EXPECT_EQ(player().exp, 0);
    // At the top level -1 stands for "no next level", and the percentage has to give 0 instead of
    // dividing by it.
    EXPECT_EQ(player().getNextLevelExp(), -1);
    EXPECT_EQ(player().getExpString(), "0/-1");
    EXPECT_EQ(player().getExpPercent(), 0);
}

TEST_F(PlayerDataTest, APurchaseOpensOnlyTheTierItReaches) {
    const auto& points = curve().iapGiftPoint;
    // One payment jumps straight to tier 3. The tiers below it stay closed, so their gifts are not
    // handed out as well.
    player().addTotalIAPPurchared(points[3]);
    EXPECT_EQ(player().curVip, 3);
    EXPECT_EQ(player().rewardIAPStackGift, (std::vector<int>{-1, -1, -1, 0, -1}));
    EXPECT_TRUE(player().haveRewardIAPStack());
}

TEST_F(PlayerDataTest, NewDayReopensOnlyTheClaimedGiftOfTheCurrentTier) {
    const auto& points = curve().iapGiftPoint;
    // The total is set directly, because a purchase through the player would open a gift by itself
    // and hide what the refresh does.
    player().totalIAPPurchared = points[2];
    player().rewardIAPStackGift = {1, 1, 1, -1, -1};
    player().refreshIapStackGift();
    EXPECT_EQ(player().rewardIAPStackGift, (std::vector<int>{1, 1, 0, -1, -1}));
    // The same rule at the last tier: there is no higher one, and index 4 alone goes back from
    // claimed to open.
    player().totalIAPPurchared = points[4];
    player().rewardIAPStackGift = {1, 1, 1, 1, 1};
    player().refreshIapStackGift();
    EXPECT_EQ(player().rewardIAPStackGift, (std::vector<int>{1, 1, 1, 1, 0}));
}

TEST_F(PlayerDataTest, RatingIsOfferedAtTheSecondPlayAndEveryFifth) {
    // Zero is divisible by five yet must not show the offer, and 2 shows it although it is not, so
    // both need a rule of their own.
    for (auto [count, shown] :
         {std::pair{0, false}, {1, false}, {2, true}, {3, false}, {5, true}, {6, false}, {10, true}}) {
        player().playCount = count;
        EXPECT_EQ(player().canShowRate(), shown) << count;
    }
}

TEST(PlayerDefineCurveTest, TheFactorIsRoundedToSinglePrecisionBeforeTheProduct) {
    // 1.1^20 x 400 is 2690.0999 in double precision; the factor rounded to
    // a float and multiplied in single precision gives 2691.
    EXPECT_EQ(game::PlayerDefine::grown(400, 10, 20), 2691);
    // With no growth the factor is 1 at any level, so the base comes back unchanged.
    EXPECT_EQ(game::PlayerDefine::grown(400, 0, 50), 400);
}

}  // namespace
