/*
 * These tests open the main menu with a prepared player, saved data and selection, then check
 * which screen or prompt greets the player. State is set first because the arrival decisions are
 * made while openMenu() runs; opening it again shows what was remembered or used up. Some requests
 * are cleared as they are served, and unfinished tutorials or waiting upgrade requests hold back
 * the rating and bonus prompts. Panels that animate need a step before they can be checked or
 * pressed.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/ui/InputField.h"
#include "game/battle/GameSave.h"
#include "game/data/SimpleTimer.h"
#include "game/menus/levels/SelectLevel.h"
#include "game/menus/shell/UIController.h"
#include "game/services/property/PropertyManager.h"
#include "game/services/purchase/LocalStoreService.h"
#include "game/tutorial/TutorialData.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::DataHolder;
using game::UIController;
using Key = game::Services::Property::IPropertyService::Key;

// The player gets a name in advance, so that the name entry does not cover the menu. Tests about
// naming clear it again.
class ArrivalTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        player().name = "Ayla";
    }
    // A pending tutorial puts off the prompts shown on arrival, so tests that expect a prompt call
    // this before opening the menu.
    void finishTutorials() {
        for (auto& t : data().tutorialData->tutorials) t.status = 1;
    }
    game::Services::Property::IPropertyService& property() {
        return game::PropertyManager::Instance()->PropertyService();
    }
};

TEST(LevelStack, PageHoldsTenLevelsTwoPagesAMap) {
    struct Case {
        int map, level, page;
    };
    // Pages run on across maps: two for each earlier map, plus one for each ten full levels before
    // this one. Level 11 of map 1 gives 0 + 1 = 1, and level 20 of map 2 gives 2 + 1 = 3.
    for (const Case c : {Case{1, 1, 0}, Case{1, 10, 0}, Case{1, 11, 1}, Case{2, 5, 2}, Case{2, 20, 3}})
        EXPECT_EQ(UIController::levelStackOf(c.map, c.level), c.page) << c.map << "-" << c.level;
}

TEST_F(ArrivalTest, EmptyNameShowsTheNameEntryOnEveryStartUntilNamed) {
    player().name = "";
    openMenu();
    EXPECT_TRUE(shown("Canvas/EnterName"));
    // Opening the menu again without answering must ask again, since the name is still empty.
    openMenu();
    EXPECT_TRUE(shown("Canvas/EnterName"));

    // Confirming an empty field is accepted: the player gets a generated name, and that counts as
    // named on the next opening.
    object("Canvas/EnterName/Panel/Name").getComponent<engine::InputField>()->setText("");
    ASSERT_TRUE(press("Canvas/EnterName/Panel/Ok"));
    EXPECT_FALSE(shown("Canvas/EnterName"));
    // regex_match needs the whole name to fit: "Guest" and exactly five digits from 0 to 8,
    // nothing after them.
    EXPECT_TRUE(std::regex_match(player().name, std::regex("Guest[0-8]{5}"))) << player().name;
    openMenu();
    EXPECT_FALSE(shown("Canvas/EnterName"));
}

TEST_F(ArrivalTest, TypedNameIsStored) {
    player().name = "";
    openMenu();
    object("Canvas/EnterName/Panel/Name").getComponent<engine::InputField>()->setText("Bren");
    press("Canvas/EnterName/Panel/Ok");
    EXPECT_EQ(player().name, "Bren");
}

TEST_F(ArrivalTest, NamedPlayerArrivesOnTheMenuItself) {
    openMenu();
    EXPECT_FALSE(shown("Canvas/EnterName"));
    EXPECT_FALSE(shown("Canvas/SelectLevel"));
    EXPECT_TRUE(shown("Canvas/Menu/Play"));
}

TEST_F(ArrivalTest, NextGameOpensTheMapAtTheNextLevel) {
    // This flag sends the arrival on to the map; the selection below tells it which level to
    // prepare.
    game::GameSave::current().isNextGame = true;
    DataHolder::selection().selectedMap = 2;
    DataHolder::selection().selectedlevel = 5;
    DataHolder::selection().difficult = 0;
    openMenu();
    auto* levels = game::SelectLevel::Instance();
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(shown("Canvas/SelectLevel"));
    // Map 2, level 5 lies on page 2 by the rule tested in LevelStack: two pages for map 1, and
    // level 5 is within the first ten of its map.
    EXPECT_EQ(levels->curLevelStack, 2);
    EXPECT_EQ(DataHolder::selection().selectedMap, 2);
    EXPECT_EQ(DataHolder::selection().selectedlevel, 5);  // index 4 of chapter 2
    ASSERT_NE(levels->prePlay, nullptr);
    EXPECT_TRUE(levels->prePlay->activeInHierarchy());
}

TEST_F(ArrivalTest, UpgradeRequestsAreConsumedOnceAndPutOffTheRateCheck) {
    finishTutorials();
    data().willShow3Ruby = true;
    // Both requests and the bonus are set together to show their order: the item request goes on
    // the first opening, the skill request on the second, the bonus on the third, and the fourth
    // has nothing left.
    DataHolder::selection().showUpgradeItem = true;
    DataHolder::selection().showUpgradeSkill = true;
    openMenu();
    EXPECT_FALSE(DataHolder::selection().showUpgradeItem);
    EXPECT_TRUE(DataHolder::selection().showUpgradeSkill);
    EXPECT_FALSE(shown("Canvas/Bonus3Ruby"));

    openMenu();
    EXPECT_FALSE(DataHolder::selection().showUpgradeSkill);
    EXPECT_FALSE(shown("Canvas/Bonus3Ruby"));

    openMenu();
    EXPECT_TRUE(shown("Canvas/Bonus3Ruby"));
    // The flag is cleared as the bonus is shown, so it cannot appear twice.
    EXPECT_FALSE(data().willShow3Ruby);
    openMenu();
    EXPECT_FALSE(shown("Canvas/Bonus3Ruby"));
}

TEST_F(ArrivalTest, RatePromptAtItsPlayCountsUntilRated) {
    finishTutorials();
    struct Case {
        int playCount;
        bool rated;
        bool prompt;
    };
    // Counts 2 and 10 prompt while 0 and 3 do not, so it is tied to certain counts and not to a
    // minimum. The last case repeats 10 to show that having rated is enough to silence it.
    for (const Case c : {Case{0, false, false}, Case{2, false, true}, Case{3, false, false},
                         Case{10, false, true}, Case{10, true, false}}) {
        player().playCount = c.playCount;
        player().clickedRate = c.rated;
        openMenu();
        step();  // the prompt's opening animation shows it on the next frame
        EXPECT_EQ(shown("Canvas/RateUs/Panel"), c.prompt) << c.playCount << " rated " << c.rated;
    }
}

TEST_F(ArrivalTest, PendingMenuTutorialPutsOffTheRatePrompt) {
    // A play count of 2 would bring up the prompt, as the test above shows, so the unfinished
    // tutorial is what keeps it hidden.
    data().tutorialData->tutorials.back().status = 0;
    player().playCount = 2;
    openMenu();
    step();
    EXPECT_FALSE(shown("Canvas/RateUs/Panel"));
}

TEST_F(ArrivalTest, RatingRemembersAndOpensTheStorePage) {
    finishTutorials();
    player().playCount = 5;
    openMenu();
    step();
    ASSERT_TRUE(press("Canvas/RateUs/Panel/Box/Rate"));
    EXPECT_TRUE(player().clickedRate);
    EXPECT_EQ(game().engine().service<engine::Application>()->lastOpenedURL(),
              "market://details?id=app.quelmark.tarrowind");
    // The panel closes with an animation, so it is checked half a second later.
    step(0.5);
    EXPECT_FALSE(shown("Canvas/RateUs/Panel"));
}

TEST_F(ArrivalTest, StarterPackCountsDownTheOfferOrDropsAnEndedOne) {
    // The half second is dropped: 3725.5 becomes 3725, which is 1 hour, 2 minutes and 5 seconds.
    // Two seconds later the label reads 01:02:03.
    property().Set(Key::EndDiscountStarterPackageWithNoAdsDateTime,
                   game().engine().clock().now().addSeconds(3725.5));
    openMenu();
    EXPECT_TRUE(shown("Canvas/Menu/StarterPack"));
    EXPECT_EQ(object("Canvas/Menu/StarterPack").getComponent<game::SimpleTimer>()->_timeSeconds, 3725);
    EXPECT_EQ(text("Canvas/Menu/StarterPack/Label"), "Starter Pack 01:02:05");
    step(2);  // the button was built hidden: its clock must tick all the same
    EXPECT_EQ(text("Canvas/Menu/StarterPack/Label"), "Starter Pack 01:02:03");

    // An offer that ended a second ago hides the button, and its stored end time is removed as
    // well.
    property().Set(Key::EndDiscountStarterPackageWithNoAdsDateTime,
                   game().engine().clock().now().addSeconds(-1));
    openMenu();
    EXPECT_FALSE(shown("Canvas/Menu/StarterPack"));
    EXPECT_FALSE(property().HasKey(Key::EndDiscountStarterPackageWithNoAdsDateTime));
}

TEST_F(ArrivalTest, NoAdsButtonShowsUntilAdsAreRemoved) {
    openMenu();
    EXPECT_TRUE(shown("Canvas/Menu/NoAds"));
    // Delivering the purchase hides the button in the menu that is already open. The stored flag
    // then keeps it hidden on the next opening.
    game().engine().service<game::Services::Purchase::LocalStoreService>()->deliver("NoAds");
    EXPECT_FALSE(shown("Canvas/Menu/NoAds"));
    EXPECT_TRUE(property().GetBool(Key::NoAdsBool));
    openMenu();
    EXPECT_FALSE(shown("Canvas/Menu/NoAds"));
}

TEST_F(ArrivalTest, BackKeyAsksToQuitAndPauseOpensTheSettings) {
    openMenu();
    auto* input = game().engine().service<engine::Input>();
    // The key stays down for one frame, so the menu sees the press during step(), and is released
    // afterwards.
    input->setKey("Escape", true);
    step();
    input->setKey("Escape", false);
    EXPECT_TRUE(shown("Canvas/QuitGame"));

    EXPECT_FALSE(shown("Canvas/Settings"));
    // Pausing shows the settings at once, with no frame in between; closing them is animated and
    // needs the wait.
    game().engine().service<engine::Application>()->setPaused(true);
    EXPECT_TRUE(shown("Canvas/Settings"));
    press("Canvas/Settings/Panel/Close");
    step(0.5);
    EXPECT_FALSE(shown("Canvas/Settings"));
}

TEST_F(ArrivalTest, QuitPromptAsksForARatingOnlyUntilRated) {
    openMenu();
    // The prompt is activated directly, without Escape, since only its content matters here.
    // Pressing Rate changes the text and hides the button while the prompt stays open.
    object("Canvas/QuitGame").setActive(true);
    EXPECT_EQ(text("Canvas/QuitGame/Panel/Content"), "Have fun?If you like our game, please rate us");
    EXPECT_TRUE(shown("Canvas/QuitGame/Panel/Rate"));
    ASSERT_TRUE(press("Canvas/QuitGame/Panel/Rate"));
    EXPECT_EQ(text("Canvas/QuitGame/Panel/Content"), "See you again !");
    EXPECT_FALSE(shown("Canvas/QuitGame/Panel/Rate"));
    ASSERT_TRUE(press("Canvas/QuitGame/Panel/Quit"));
    EXPECT_TRUE(game().engine().service<engine::Application>()->quitRequested());
}

}  // namespace
