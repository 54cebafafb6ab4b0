/*
 * Checks upgrading equipment with gold or rubies and crafting it from scrolls. Upgrades go through
 * the session's ItemUpgrade, which reads prices and chances from a table indexed by the item's
 * current level; tests edit that table to force an outcome. A failed attempt and a refusal both
 * arrive as a GameError, but a failed attempt has been paid for and a refusal has not. Crafting is
 * called on the scroll itself, which takes materials from the inventory and adds the product
 * there.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/data/GameError.h"
#include "game/data/Runtime.h"
#include "game/economy/ItemUpgrade.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemInven.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/NItemDefine.h"
#include "game/player/PlayerData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/MissionData.h"
#include "game/session/GameSession.h"
#include "tests/game/GameFixture.h"

namespace {

class MainItemInvenTest : public GameFixture {
  protected:
    game::Inventory& inv() { return *data().inventory; }
    static game::ItemUpgrade& upgrade() { return game::GameSession::current().itemUpgrade(); }
    // Returns the held record itself, so level changes show in the inventory. The key must be
    // held, as the result is dereferenced unchecked.
    game::MainItemInven& owned(const std::string& key) { return *inv().getMainItemByKey(key); }
    // The WHITE upgrade table: every starter item uses it.
    game::NItemDefine::CostToUpgrade& whiteTable() { return data().nItemDefine->costToUpgrade[0]; }
    // Gives -1 when the achievement has no saved entry, which callers can tell apart from a count
    // of 0.
    int achieved(const std::string& code) {
        const auto* save = data().achievementData->getAchievementSave(code);
        return save ? save->done : -1;
    }
};

TEST_F(MainItemInvenTest, ACertainUpgradePaysRaisesTheLevelAndCountsItsSlot) {
    // The draw goes up to 100, so a percentage of 100 cannot fail.
    whiteTable().percent[0] = 100;
    auto& armor = owned("ARMOR-KAIRO-WHITE|1");
    const int gold = data().playerData->gold;
    // Read before the upgrade, because the cost depends on the level the item has now.
    const int price = upgrade().goldCost(armor);
    const int def = data().playerData->def;
    const int before = achieved("UP-ARMOR");
    upgrade().upgradeGold(armor);
    EXPECT_EQ(armor.level, 1);
    EXPECT_EQ(armor.getLevelString(), "+1");
    EXPECT_EQ(data().playerData->gold, gold - price);
    EXPECT_GT(data().playerData->def, def);  // equipped: the stats follow at once
    if (before >= 0) {
        EXPECT_EQ(achieved("UP-ARMOR"), before + 1);
    }
}

TEST_F(MainItemInvenTest, ChanceIsTablePercentPlusOneOutOfOneHundredAndOne) {
    // The draw r in 0..100 fails when p < r: predict it from a twin source.
    for (int p : {0, 30, 99}) {
        // Of the 101 possible draws, 0 percent still wins on a draw of 0, 30 percent wins on 31 of
        // them, and 99 percent loses on a draw of 100 alone.
        whiteTable().percent[0] = p;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            auto& ring = owned("RING-KAIRO-WHITE|2");
            // Level and gold are reset for each seed. A success would otherwise move the ring on
            // to the next row of the table, and the payments would add up.
            ring.level = 0;
            data().playerData->gold = 100000;
            engine::Random twin(seed);
            // Both sources get the same seed, so the twin's first draw equals the game's. This
            // holds only while the upgrade draws its chance before any other random number.
            game::GameRandom::get().seed(seed);
            const bool expected = p >= twin.rangeInclusive(0, 100);
            bool succeeded = true;
            try {
                upgrade().upgradeGold(ring);
            } catch (const game::GameError& e) {
                EXPECT_EQ(e.code(), "FAIL");
                succeeded = false;
            }
            EXPECT_EQ(succeeded, expected) << "p " << p << " seed " << seed;
            EXPECT_EQ(ring.level, succeeded ? 1 : 0);
            EXPECT_EQ(data().playerData->gold, 100000 - whiteTable().gold[0]);  // paid either way
        }
    }
}

// What cannot be bought is refused before anything is paid, with a code.
TEST_F(MainItemInvenTest, NoUpgradeAtTheTopLevelOrWithoutAGoldPrice) {
    auto& shoe = owned("SHOE-KAIRO-WHITE|4");
    auto& player = *data().playerData;
    // Returns the refusal code, or "none" if the upgrade went through.
    const auto refusal = [&](bool withGold) {
        try {
            withGold ? upgrade().upgradeGold(shoe) : upgrade().upgradeRuby(shoe);
        } catch (const game::GameError& e) {
            return e.code();
        }
        return std::string("none");
    };
    // Plenty of both currencies, so that the refusals at level 10 cannot come from a lack of
    // money.
    player.gold = player.ruby = 1000000;
    shoe.level = 10;
    EXPECT_FALSE(upgrade().canUpgradeWithGold(shoe));
    EXPECT_FALSE(upgrade().canUpgradeWithRuby(shoe));
    EXPECT_EQ(upgrade().rubyCost(shoe), -1);
    EXPECT_EQ(upgrade().goldCost(shoe), -1);
    EXPECT_EQ(refusal(true), "MAX_LEVEL");
    EXPECT_EQ(refusal(false), "MAX_LEVEL");
    shoe.level = 3;
    // A price of -1 marks a level that gold cannot buy. The player holds 1000000 gold here, yet
    // the refusal still reads NOT_ENOUGHT_GOLD.
    whiteTable().gold[3] = -1;
    EXPECT_FALSE(upgrade().canUpgradeWithGold(shoe));
    EXPECT_EQ(refusal(true), "NOT_ENOUGHT_GOLD");
    player.ruby = 0;
    EXPECT_EQ(refusal(false), "NOT_ENOUGHT_RUBY");
    EXPECT_EQ(shoe.level, 3);
    EXPECT_EQ(player.gold, 1000000);
    EXPECT_EQ(player.ruby, 0);
}

TEST_F(MainItemInvenTest, CraftingUsesExactlyTheRecipeAndAddsTheProductAtLevelZero) {
    const auto& recipe = *data().mainItemsDefine->getScrollByCode("ARMOR-KAIRO-GREEN-SCROLL");
    inv().pickUpAItem(game::ItemFactory::makeAScrollItem(recipe.code));
    // Refers into scrollItems. The successful craft removes this scroll, so the reference must not
    // be used after it.
    auto& scroll = inv().scrollItems.back();
    EXPECT_FALSE(scroll.canCraft(inv(), *data().mainItemsDefine));
    EXPECT_THROW(scroll.craft(inv(), *data().mainItemsDefine), game::GameError);
    // Exactly the listed amounts are added, so any unit left over or missing after the craft shows
    // up in the totals.
    for (const auto& need : recipe.costRes)
        inv().pickUpAItem(game::ItemFactory::makeAResItem(need.code, need.cost));
    ASSERT_TRUE(scroll.canCraft(inv(), *data().mainItemsDefine));
    scroll.craft(inv(), *data().mainItemsDefine);
    EXPECT_TRUE(inv().scrollItems.empty());
    for (const auto& need : recipe.costRes) EXPECT_EQ(inv().getAllResByCode(need.code), 0) << need.code;
    inv().clearResList();
    EXPECT_TRUE(inv().resourceItems.empty());
    const auto& product = inv().mainItems.back();
    // The six starter pieces use numbers 1 to 6, so the product gets 7.
    EXPECT_EQ(product.key, recipe.codeProduct + "|7");
    EXPECT_EQ(product.level, 0);
}

TEST_F(MainItemInvenTest, CraftingWithoutAFreeEquipmentSlotTakesNothing) {
    const auto& recipe = *data().mainItemsDefine->getScrollByCode("ARMOR-KAIRO-GREEN-SCROLL");
    inv().pickUpAItem(game::ItemFactory::makeAScrollItem(recipe.code));
    for (const auto& need : recipe.costRes)
        inv().pickUpAItem(game::ItemFactory::makeAResItem(need.code, need.cost));
    // Each ring takes one slot, so the loop ends with the equipment exactly full.
    while (inv().getFreeSlotMain() > 0)
        inv().pickUpAItem(game::ItemFactory::makeAMainItem("RING-KAIRO-WHITE"));
    const size_t pieces = inv().mainItems.size();
    try {
        inv().scrollItems.back().craft(inv(), *data().mainItemsDefine);
        ADD_FAILURE() << "crafted into a full inventory";
    } catch (const game::GameError& e) {
        EXPECT_EQ(e.code(), "OUT_OF_SLOT");
    }
    // Scroll, pieces and materials are all as before: the free slot has to be checked before
    // anything is taken.
    EXPECT_EQ(inv().scrollItems.size(), 1u);
    EXPECT_EQ(inv().mainItems.size(), pieces);
    for (const auto& need : recipe.costRes)
        EXPECT_EQ(inv().getAllResByCode(need.code), need.cost) << need.code;
}

}  // namespace
