/*
 * These tests cover the energy countdown and the counters in the menu's top bar. Energy below full
 * gains 10 when a period of 300 seconds has passed, measured from a start time kept as text in the
 * preferences, so tests write that start before opening the menu and move the clock with step().
 * The counters follow the player record: a change made through its methods shows at once, unless
 * the counter is inactive.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/data/DatePassHelper.h"
#include "game/data/Prefs.h"
#include "game/menus/counters/CountDownEnergy.h"
#include "game/menus/counters/Counter.h"
#include "game/menus/shell/ShellQa.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::CountDownEnergy;
using game::DatePassHelper;
constexpr auto withTime = DatePassHelper::DateFormat::ddMMyyyyhhmmss;

class CountersTest : public MenuFixture {
  protected:
    std::string stored() { return game::Prefs::store().getString(CountDownEnergy::restoreKey); }
    // Formatted just like the stored start, so the two can be compared as text, to the second.
    std::string now() { return DatePassHelper::format(game().engine().clock().now(), withTime); }
    // A negative number of seconds puts the start in the future.
    void storePeriodStart(double secondsAgo) {
        game::Prefs::store().setString(
            CountDownEnergy::restoreKey,
            DatePassHelper::format(game().engine().clock().now().addSeconds(-secondsAgo), withTime));
    }
    bool countDownShown() { return shown("Canvas/TopBar/EnergyBox/CountDown"); }
    std::string countDown() { return text("Canvas/TopBar/EnergyBox/CountDown"); }
};

TEST_F(CountersTest, EnergyBelowFullWithNoPeriodStartsOneAndGainsAfterIt) {
    player().energy = 90;
    openMenu();
    EXPECT_EQ(stored(), now());
    EXPECT_TRUE(countDownShown());
    EXPECT_EQ(countDown(), "05:00");
    EXPECT_EQ(text("Canvas/TopBar/EnergyBox/Energy"), "90");

    step(150);
    EXPECT_EQ(countDown(), "02:30");
    EXPECT_EQ(player().energy, 90);

    // 150 + 151 = 301 seconds, just past the period: 90 gains 10 and is full, so the countdown
    // hides.
    step(151);
    EXPECT_EQ(player().energy, 100);
    EXPECT_EQ(text("Canvas/TopBar/EnergyBox/Energy"), "100");
    EXPECT_FALSE(countDownShown());
}

TEST_F(CountersTest, LongAbsenceGainsOnePeriodOnlyAndRestartsThePeriod) {
    player().energy = 50;
    // Two hours hold 24 periods, yet the gain is 10 and not 240: one check pays for one period and
    // starts the next from now.
    storePeriodStart(2 * 3600);
    openMenu();
    EXPECT_EQ(player().energy, 60);
    EXPECT_EQ(stored(), now());
    EXPECT_EQ(countDown(), "05:00");
    restart();  // the gain is saved with the period it starts
    EXPECT_EQ(player().energy, 60);
}

TEST_F(CountersTest, PartOfAPeriodPassedCountsDownTheRest) {
    player().energy = 95;
    // 300 - 100 leaves 200 seconds, shown as 03:20. After 201 more, 95 becomes 105, as the gain is
    // not cut at full.
    storePeriodStart(100);
    openMenu();
    EXPECT_EQ(countDown(), "03:20");
    step(201);
    EXPECT_EQ(player().energy, 105);  // a gain may pass 100
    EXPECT_FALSE(countDownShown());
}

TEST_F(CountersTest, FullEnergyHidesTheCountDownAndStoresNothing) {
    player().energy = 100;
    openMenu();
    EXPECT_FALSE(countDownShown());
    // An empty string means that no start is stored, so a later drop in energy begins a full
    // period.
    EXPECT_EQ(stored(), "");
}

TEST_F(CountersTest, PeriodStartInTheFutureStartsAFreshPeriod) {
    // The device clock was set back: waiting for the stored start would hold
    // regeneration for far longer than one period.
    player().energy = 40;
    storePeriodStart(-3600);
    openMenu();
    EXPECT_EQ(stored(), now());
    EXPECT_EQ(countDown(), "05:00");
    EXPECT_EQ(player().energy, 40);
}

TEST_F(CountersTest, ConsoleCheckAnswersWithTheEnergy) {
    player().energy = 70;
    openMenu();
    // Written after the menu has opened, so it is the console call that finds 400 seconds passed,
    // adds 10 to 70 and restarts the countdown.
    storePeriodStart(400);
    game::QaRegistry qa;
    game::registerShellQa(qa);
    EXPECT_EQ(qa.call("CountDownEnergy.checkEnergy", {}), "80");
    EXPECT_EQ(countDown(), "05:00");
}

TEST_F(CountersTest, CountersFollowThePlayerRecord) {
    player().gold = 12345;
    player().ruby = 1500;
    player().skip = 7;
    player().level = 4;
    player().name = "Ayla";
    openMenu();
    // Large amounts are cut to whole thousands, so 12345 reads "12k"; the name line shows the
    // stored level plus one.
    EXPECT_EQ(text("Canvas/TopBar/GoldBox/Gold"), "12k");
    EXPECT_EQ(text("Canvas/TopBar/nameinbg"), "Lv:5 Ayla");
    EXPECT_EQ(text("Canvas/TopBar/SkipBox/Skip"), "7");
    EXPECT_EQ(text("Canvas/HeroStats/atk"), std::to_string(player().atk));

    // 12345 - 2345 is exactly 10000, and the label follows without the menu being reopened.
    player().addGold(-2345);
    EXPECT_EQ(text("Canvas/TopBar/GoldBox/Gold"), "10k");
    player().setName("Bren");
    EXPECT_EQ(text("Canvas/TopBar/nameinbg"), "Lv:5 Bren");
    player().addExp(player().getNextLevelExp() / 2);
    player().reCalStat();
    EXPECT_EQ(text("Canvas/TopBar/Exp"), std::to_string(player().getExpPercent()) + "%");
    EXPECT_FLOAT_EQ(object("Canvas/TopBar/ExpTrack/ExpSlider").getComponent<engine::Image>()->fillAmount,
                    player().getExpFloat());
}

TEST_F(CountersTest, HiddenCounterCatchesUpWhenShownAgain) {
    player().gold = 2000;
    openMenu();
    auto& gold = object("Canvas/TopBar/GoldBox");
    gold.setActive(false);
    // The inactive counter misses this change and keeps its old text; activating it makes it read
    // the record again, 2000 + 40000 = 42000. The earlier "2000" also shows that small amounts are
    // not shortened.
    player().addGold(40000);
    EXPECT_EQ(text("Canvas/TopBar/GoldBox/Gold"), "2000");
    gold.setActive(true);
    EXPECT_EQ(text("Canvas/TopBar/GoldBox/Gold"), "42k");
}

TEST_F(CountersTest, CounterOnAnyOtherNameShowsNothing) {
    openMenu();

    // A counter picks what it shows by the name of its object. "Coins" matches none, so the text
    // must survive both adding the counter and a change of gold.
    auto& stray = object("Canvas").createChild("Coins");
    stray.addComponent<engine::Text>().text = "unchanged";
    stray.addComponent<game::Counter>();
    player().addGold(1);
    EXPECT_EQ(stray.getComponent<engine::Text>()->text, "unchanged");
}

}  // namespace
