/*
 * Checks the daily gifts, the growth gifts, the missions and the special gift on the real menu.
 * Player data is prepared first where a test needs it, then openMenu() builds the screens, and
 * claims go through operations registered in qa_, which answer with a result or a refusal. Each
 * claim is then compared with the red dots, the buttons and the player's balance.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/result/SpecialGift.h"
#include "game/event/DailyGiftDefine.h"
#include "game/event/GrownGiftDefine.h"
#include "game/menus/gifts/GiftsQa.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/menus/QaCalls.h"

namespace {

// Day n is 20 + n December at 10:00, so day(1) to day(4) are the 21st to the 24th.
engine::DateTime day(int n) {
    return engine::DateTime::fromCivil(2026, 12, 20 + n, 10, 0, 0);
}

class GiftScreensTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        game::registerGiftsQa(qa_.registry);
    }
    void openGifts() {
        ASSERT_TRUE(press("Canvas/Menu/Gifts"));
        step();
    }
    bool dayClaimable(int d) { return shown("Canvas/Event/Daily/Days/Day" + std::to_string(d) + "/Border"); }
    // The claim button stays in place when there is nothing to claim and only stops being
    // interactable, so shown() would not tell the difference.
    bool claimLive() {
        return object("Canvas/Event/Daily/Detail/Reward").getComponent<engine::Button>()->interactable;
    }
    bool selected(int d) { return shown("Canvas/Event/Daily/Days/Day" + std::to_string(d) + "/Selected"); }
    game::test::QaCalls qa_;
};

TEST_F(GiftScreensTest, FiveStartsOnFiveDaysLeaveDaysZeroToFourClaimable) {
    // Four starts here and the run's own first start make the five claimable days, 0 to 4.
    for (int n = 1; n < 5; ++n) start(day(n));
    openMenu();
    EXPECT_TRUE(shown("Canvas/Menu/Gifts/RedDot"));
    openGifts();
    for (int d = 0; d < 28; ++d) EXPECT_EQ(dayClaimable(d), d < 5) << d;
    EXPECT_TRUE(selected(0));
    EXPECT_TRUE(claimLive());
    EXPECT_TRUE(shown("Canvas/Event/Tabs/Daily/RedDot"));
}

TEST_F(GiftScreensTest, TheLastDailyClaimTurnsTheDailyAndEventDotsOff) {
    openMenu();
    openGifts();
    const int gold = player().gold;
    ASSERT_TRUE(shown("Canvas/Menu/Gifts/RedDot"));
    EXPECT_EQ(qa_.call("DailyGiftManager.Reward"), "x2000");
    EXPECT_EQ(player().gold, gold + data().dailyGiftDefine->items[0].number);
    EXPECT_FALSE(shown("Canvas/Menu/Gifts/RedDot"));
    EXPECT_FALSE(shown("Canvas/Event/Tabs/Daily/RedDot"));
    EXPECT_FALSE(claimLive());
    // A second claim is refused at the button, and the balance checked next shows that it pays
    // nothing.
    EXPECT_EQ(qa_.refusal("DailyGiftManager.Reward"), "NOT_PRESSABLE");
    EXPECT_EQ(player().gold, gold + data().dailyGiftDefine->items[0].number);
}

TEST_F(GiftScreensTest, WithEveryDayClaimedDayZeroIsSelectedWithItsButtonOff) {
    player().dailyGift.assign(28, 1);
    openMenu();
    openGifts();
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(claimLive());
    EXPECT_TRUE(shown("Canvas/Event/Daily/Days/Day0/Claimed"));
}

TEST_F(GiftScreensTest, TheGrownGiftShowsItsLevelCountedFromOne) {
    openMenu();
    const int stored = data().grownGiftDefine->growGifts[0].level;
    EXPECT_EQ(text("Canvas/Event/Growth/Gift0/Level"), "Level " + std::to_string(stored + 1));
    EXPECT_EQ(stored, 4);  // the designer's first gift: "Level 5"
}

TEST_F(GiftScreensTest, AClaimableMissionMovesToTheTopAndLightsTheDot) {
    openMenu();
    EXPECT_FALSE(shown("Canvas/Menu/Missions/RedDot"));
    const auto& missions = data().missionData->missions;
    // The third mission is used so that its move to the top can be seen; it needs at least three
    // in the list.
    ASSERT_GE(missions.size(), 3u);
    const std::string code = missions[2].code;
    const auto* mission = data().missionDefine->getMission(code);
    // Adding the full required number at once makes the mission claimable.
    data().missionData->addDone(code, mission->number);
    EXPECT_TRUE(shown("Canvas/Menu/Missions/RedDot"));
    ASSERT_TRUE(press("Canvas/Menu/Missions"));
    step();
    auto y = [&](const std::string& c) {
        return object("Canvas/Missions/Missions/List/Content/" + c)
            .getComponent<engine::RectTransform>()
            ->anchoredPosition.y;
    };
    EXPECT_EQ(y(code), 0);
    // Rows further down have a larger y. The data keeps its own order, so missions[0] is still a
    // different mission.
    EXPECT_GT(y(missions[0].code), 0);
    // The sum of all three balances rises by the gift's number whichever of them the gift pays
    // into.
    const int before = player().gold + player().ruby + player().energy;
    EXPECT_EQ(qa_.call("MissionSlot.reward", {code}), "ok");
    EXPECT_EQ(player().gold + player().ruby + player().energy, before + mission->gift.number);
    EXPECT_EQ(qa_.refusal("MissionSlot.reward", {code}), "NOT_PRESSABLE");
}

TEST_F(GiftScreensTest, TheSpecialGiftAllowsTwoReloads) {
    openMenu();
    auto* gift = game::SpecialGift::Instance();
    ASSERT_NE(gift, nullptr);
    game::GameResult::Instance()->popup->setActive(true);
    gift->gameObject().setActive(true);  // as the result's gift button opens it
    step();
    EXPECT_EQ(gift->txtReload->text, "2/2");
    EXPECT_EQ(qa_.call("SpecialGift.btnReload"), "1/2");
    EXPECT_EQ(qa_.call("SpecialGift.btnReload"), "0/2");
    // A third reload leaves the counter at 0 instead of taking it below.
    EXPECT_EQ(qa_.call("SpecialGift.btnReload"), "0/2");
}

}  // namespace
