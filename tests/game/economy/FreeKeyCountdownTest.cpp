/*
 * Moves the game clock by hand and watches when the free chest keys fall due. Calling check does
 * more than report: the first call stores the moment a countdown starts, and a later one grants
 * the key once its time has passed. The start moment sits in the store and the granted key in the
 * inventory, so the tests follow both across restarts, a clock set back, keys in hand and the
 * opening of a free chest.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/chests/ChestsData.h"
#include "game/chests/FreeKeyCountdown.h"
#include "game/data/DatePassHelper.h"
#include "game/data/Prefs.h"
#include "game/economy/ChestOpening.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "tests/game/GameFixture.h"

namespace {

using game::ChestType;
using Phase = game::FreeKeyCountdown::State::Phase;

class FreeKeyCountdownTest : public GameFixture {
  protected:
    game::Inventory& inventory() { return *data().inventory; }
    // A new countdown object is made for each call, so nothing can be remembered in it between
    // checks. What carries over comes from the inventory and the store.
    game::FreeKeyCountdown::State check(ChestType type) {
        return game::FreeKeyCountdown(inventory()).check(type);
    }
    void later(double seconds) { game().engine().clock().advance(seconds); }
};

TEST_F(FreeKeyCountdownTest, ASilverKeyComesBackAfterTenMinutesAndNotBefore) {
    EXPECT_EQ(store().getString("COUNTDOWN-KEY1"), "");
    auto first = check(ChestType::SILVER);
    EXPECT_EQ(first.phase, Phase::Counting);
    EXPECT_EQ(first.remaining, 600);
    // The stored keys are numbered from 1 and freeKey from 0, so silver is COUNTDOWN-KEY1 and
    // freeKey[0].
    EXPECT_EQ(store().getString("COUNTDOWN-KEY1"), "12/20/2026 10:00:00");

    later(599);
    EXPECT_EQ(check(ChestType::SILVER).remaining, 1);
    later(1);  // exactly the duration: a countdown of 0 that grants at once
    auto due = check(ChestType::SILVER);
    EXPECT_EQ(due.phase, Phase::Counting);
    EXPECT_EQ(due.remaining, 0);
    EXPECT_EQ(inventory().freeKey[0], 0);
    // The key is granted only when more than 600 seconds have passed: 599 leave 1, 600 leave 0 and
    // still count, and 601 grant.
    later(1);
    EXPECT_EQ(check(ChestType::SILVER).phase, Phase::Granted);
    EXPECT_EQ(inventory().freeKey[0], 1);
    EXPECT_TRUE(inventory().hasFreeKey());
    // A waiting key counts no more.
    EXPECT_EQ(check(ChestType::SILVER).phase, Phase::Idle);
}

TEST_F(FreeKeyCountdownTest, DurationsOfTheGoldenAndDiamondKeys) {
    EXPECT_EQ(check(ChestType::GOLDEN).remaining, 28800);
    EXPECT_EQ(check(ChestType::DIAMOND).remaining, 86400);
    // One second past the golden key's 28800, the smallest wait that grants it. The diamond key
    // started at the same moment and has 57599 seconds left, so the countdowns run independently.
    later(28801);
    EXPECT_EQ(check(ChestType::GOLDEN).phase, Phase::Granted);
    EXPECT_EQ(check(ChestType::DIAMOND).remaining, 86400 - 28801);
    EXPECT_EQ(check(ChestType::LEGENDARY).phase, Phase::Idle);
    EXPECT_EQ(store().getString("COUNTDOWN-KEY4"), "");
}

TEST_F(FreeKeyCountdownTest, TheStoredMomentSurvivesARestart) {
    check(ChestType::SILVER);
    later(300);
    restart();
    EXPECT_EQ(check(ChestType::SILVER).remaining, 300);
    // 300 + 301 = 601 seconds since the first check, just past the duration. A restart that stored
    // a new start moment would leave the key counting.
    later(301);
    restart();
    EXPECT_EQ(check(ChestType::SILVER).phase, Phase::Granted);
    restart();
    EXPECT_EQ(inventory().freeKey[0], 1);
}

TEST_F(FreeKeyCountdownTest, AClockSetBackStartsThePeriodAgainAndNeverGrantsEarly) {
    check(ChestType::SILVER);
    later(500);
    // The clock now stands a day before the stored start. The countdown begins again from the new
    // time with its full 600 seconds; taking the size of the gap as time passed would grant the
    // key at once.
    game().engine().clock().set(engine::DateTime::fromCivil(2026, 12, 19, 10, 0, 0));
    auto state = check(ChestType::SILVER);
    EXPECT_EQ(state.phase, Phase::Counting);
    EXPECT_EQ(state.remaining, 600);
    later(599);
    EXPECT_EQ(check(ChestType::SILVER).remaining, 1);
    EXPECT_EQ(inventory().freeKey[0], 0);
}

TEST_F(FreeKeyCountdownTest, HeldKeysPauseTheCountdownButKeepItsStart) {
    check(ChestType::GOLDEN);
    inventory().pickUpAItem(game::ItemFactory::makeAAttrItem("GOLDEN-KEY", 1));
    // More than the full period passes while a golden key is held, and still nothing is granted.
    // The start stored by the first check stays, which is why the key is due as soon as the held
    // one is spent.
    later(28801);
    EXPECT_EQ(check(ChestType::GOLDEN).phase, Phase::Idle);
    EXPECT_EQ(inventory().freeKey[1], 0);
    // The last key used, the time that passed counts.
    game::ChestOpening(*data().playerData, inventory(), *game().assets().chestsData,
                       *game().assets().mainItemsDefine)
        .useKeys(ChestType::GOLDEN, 1);
    EXPECT_EQ(check(ChestType::GOLDEN).phase, Phase::Granted);
}

TEST_F(FreeKeyCountdownTest, UsingTheFreeKeyStartsTheNextCountdownNow) {
    check(ChestType::SILVER);
    // The key is 100 seconds overdue when the second check grants it. Those seconds are not
    // credited: the next period starts when the chest is opened, 700 seconds after 10:00:00, which
    // is 10:11:40.
    later(700);
    check(ChestType::SILVER);
    ASSERT_EQ(inventory().freeKey[0], 1);
    game::ChestOpening opening(*data().playerData, inventory(), *game().assets().chestsData,
                               *game().assets().mainItemsDefine);
    EXPECT_EQ(opening.openFree(ChestType::SILVER).size(), 1u);
    EXPECT_EQ(inventory().freeKey[0], 0);
    EXPECT_EQ(store().getString("COUNTDOWN-KEY1"), "12/20/2026 10:11:40");
    EXPECT_EQ(check(ChestType::SILVER).remaining, 600);
}

}  // namespace
