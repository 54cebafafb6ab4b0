/*
 * Checks the popups of the main menu in a menu opened for a named player: level up, settings, lack
 * of slots and notifications, and the tips as well. Most tests show a popup, read its texts by
 * path, press its button and then let time run, because a popup stays visible until its closing
 * animation is over. Callbacks and payments are counted apart from that, since they need not wait
 * for the animation.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/FrameAnimator.h"
#include "game/menus/shell/LevelUpPopup.h"
#include "game/menus/shell/NotificationPopup.h"
#include "game/menus/shell/OutOfSlotItem.h"
#include "game/menus/shell/PopupController.h"
#include "game/menus/shell/TipController.h"
#include "game/menus/shell/UIController.h"
#include "game/player/PlayerDefine.h"
#include "game/services/ads/house/HouseAdsProvider.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::OutOfSlotItem;
using game::TipController;

class PopupsTest : public MenuFixture {
  protected:
    // The name is set before the menu opens, because the name entry would otherwise come up on top
    // of the popups under test.
    void SetUp() override {
        MenuFixture::SetUp();
        player().name = "Ayla";
        openMenu();
    }
};

// Levels are stored from 0 and shown from 1, so onShow(8, 9) prints 9 and 10, while the attack is
// looked up with the stored 9. The bonus is paid when the popup shows and does not wait for Ok.
TEST_F(PopupsTest, LevelUpPaysTheBonusOfTheNewLevel) {
    const int gold = player().gold, ruby = player().ruby;
    game().session().services().levelUp.onShow(8, 9);
    EXPECT_EQ(player().gold - gold, 950);
    EXPECT_EQ(player().ruby - ruby, 70);
    EXPECT_TRUE(shown("Overlay/LevelUp/Group"));
    EXPECT_EQ(text("Overlay/LevelUp/Group/Panel/LevelBefore"), "9");
    EXPECT_EQ(text("Overlay/LevelUp/Group/Panel/LevelAfter"), "10");
    EXPECT_EQ(text("Overlay/LevelUp/Group/Panel/Gold"), "950");
    EXPECT_EQ(text("Overlay/LevelUp/Group/Panel/AttackAfter"),
              std::to_string(data().playerDefine->getATK(9)));
    // The top bar must show the new ruby at once, without the menu being opened again.
    EXPECT_EQ(text("Canvas/TopBar/RubyBox/Ruby"), player().getRubyString());

    ASSERT_TRUE(press("Overlay/LevelUp/Group/Panel/Ok"));
    EXPECT_TRUE(shown("Overlay/LevelUp/Group"));  // closing animation
    step(0.35);
    EXPECT_FALSE(shown("Overlay/LevelUp/Group"));
}

TEST_F(PopupsTest, SettingsShowTheBannerWhileOpen) {
    auto& house = *game().engine().service<game::Services::Ads::HouseAdsProvider>();
    // No banner may be up beforehand, or the check after opening the settings would prove nothing.
    ASSERT_FALSE(house.banner());
    ASSERT_TRUE(press("Canvas/TopBar/Settings"));
    step(0.5);
    EXPECT_EQ(house.banner(), game::Services::Ads::BannerPosition::Bottom);
    // The banner object is in the persistent scene and not in the menu's scene, so it has to be
    // looked up there.
    EXPECT_TRUE(game().engine().scenes().persistentScene().find("HouseAds/Banner")->activeInHierarchy());
    ASSERT_TRUE(press("Canvas/Settings/Panel/Close"));
    step(0.5);
    EXPECT_FALSE(house.banner());
}

TEST_F(PopupsTest, LevelUpSaysItsStatsAreBaseAndGreensOnlyWhatGrew) {
    const auto& define = *data().playerDefine;
    // The first pair of levels whose defence is the same at both: the row must not show a gain.
    int level = 0;
    while (level < 200 && define.getDEF(level) != define.getDEF(level + 1)) ++level;
    ASSERT_LT(level, 200) << "the player's curve has no level that leaves the defence as it was";
    game().session().services().levelUp.onShow(level, level + 1);
    EXPECT_EQ(text("Overlay/LevelUp/Group/Panel/StatsNote"), "Base stats, without gear");
    auto colour = [this](const std::string& row) {
        return object("Overlay/LevelUp/Group/Panel/" + row).getComponent<engine::Text>()->color;
    };
    EXPECT_EQ(colour("DefenceAfter"), game::LevelUpPopup::unchangedColor);
    EXPECT_EQ(colour("LevelAfter"), game::LevelUpPopup::raisedColor);
    // The attack may or may not grow at the level found, so the expected colour is worked out from
    // the curve.
    EXPECT_EQ(colour("AttackAfter"), define.getATK(level + 1) > define.getATK(level)
                                         ? game::LevelUpPopup::raisedColor
                                         : game::LevelUpPopup::unchangedColor);
}

TEST_F(PopupsTest, OutOfSlotShowsTheMessageOfItsType) {
    auto* popup = game::UIController::Instance()->outSlotItem;
    ASSERT_NE(popup, nullptr);
    popup->init(OutOfSlotItem::TypeOut::PLAY);
    EXPECT_TRUE(shown("Canvas/OutOfSlot"));
    EXPECT_EQ(
        text("Canvas/OutOfSlot/Panel/Content"),
        "You must free at least 3 material slot in your inventory to pickup item what droped in game. ");
    EXPECT_EQ(OutOfSlotItem::message(OutOfSlotItem::TypeOut::CHEST_X10),
              "You must free at least 10 material slot in your inventory to buy this items. ");
    // Goes through every value from 0 to 6 and checks that each message ends in a full stop and
    // exactly one space.
    for (int t = 0; t <= 6; ++t) {
        const std::string& m = OutOfSlotItem::message(static_cast<OutOfSlotItem::TypeOut>(t));
        EXPECT_TRUE(m.ends_with(". ") && !m.ends_with("  ")) << t;
    }
    press("Canvas/OutOfSlot/Panel/Ok");
    step(0.35);
    EXPECT_FALSE(shown("Canvas/OutOfSlot"));
}

// A second init() before the first was answered replaces its callback, so one Ok must not run
// both. The count is read straight after the press, before the closing animation.
TEST_F(PopupsTest, OutOfSlotRunsOnlyTheLatestCallback) {
    auto* popup = game::UIController::Instance()->outSlotItem;
    int first = 0, second = 0;
    popup->init(OutOfSlotItem::TypeOut::SHOP, [&] { ++first; });
    popup->init(OutOfSlotItem::TypeOut::CRAFT, [&] { ++second; });
    press("Canvas/OutOfSlot/Panel/Ok");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupsTest, NotificationReplacesItsActionsOnEveryShowAndAnswersOnce) {
    auto* popup = game::NotificationPopup::Instance();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> order;
    popup->onShow("first", [&] { order.push_back("first"); });
    popup->onShow("Not enough gold", [&] { order.push_back("second"); });
    EXPECT_EQ(text("Canvas/Notification/Panel/Content"), "Not enough gold");
    // A notice with only a text must leave the value empty and the image hidden; both appear only
    // with the form that takes a value and a sprite.
    EXPECT_EQ(text("Canvas/Notification/Panel/Value"), "");
    EXPECT_FALSE(shown("Canvas/Notification/Panel/Image"));
    press("Canvas/Notification/Panel/Ok");
    press("Canvas/Notification/Panel/Ok");  // a second tap while it closes
    EXPECT_EQ(order, std::vector<std::string>{"second"});
    step(0.35);
    EXPECT_FALSE(shown("Canvas/Notification"));

    popup->onShow("Reward", "x50", engine::builtinSprite("circle"));
    EXPECT_TRUE(shown("Canvas/Notification/Panel/Image"));
    EXPECT_EQ(text("Canvas/Notification/Panel/Value"), "x50");
    press("Canvas/Notification/Panel/Ok");
    // The reward was shown without an action, so its Ok must not run the one left from the notice
    // before.
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(PopupsTest, PanelControllerRunsItsEventsAndHidesAtTheEndOfHide) {
    auto& father = object("Canvas").createChild("Panel");
    auto& animator = father.addComponent<engine::FrameAnimator>();
    // Hiding takes 0.5 seconds and the event at its end switches the panel off. After 0.3 seconds
    // the panel must still be active, after 0.6 it must be gone.
    animator.addState("Hide", {.duration = 0.5f, .events = {{0.5f, "disablePanel"}}});
    int shownCount = 0, hiddenCount = 0;
    // Switched off before the controller is added, so that the enable event comes from
    // setActive(true) below, when the counters are already in place.
    father.setActive(false);
    auto& controller = father.addComponent<game::PopupController>(&animator, &father);
    controller.onEnableEvents = {[&] { ++shownCount; }};
    controller.onDisableEvents = {[&] { ++hiddenCount; }};
    father.setActive(true);
    EXPECT_EQ(shownCount, 1);
    controller.disable();
    step(0.3);
    EXPECT_TRUE(father.activeSelf());
    step(0.3);
    EXPECT_FALSE(father.activeSelf());
    EXPECT_EQ(hiddenCount, 1);
}

TEST(Tips, SeventeenTipsEachLineStartsWithTip) {
    EXPECT_EQ(TipController::tips.size(), 17u);
    // A set drops duplicates, so a size of 17 shows that no tip is repeated.
    EXPECT_EQ(std::set<std::string>(TipController::tips.begin(), TipController::tips.end()).size(), 17u);
    EXPECT_EQ(TipController::tipText(0), "Tip: Collect all requrie material to carft powerful item.");
    EXPECT_EQ(TipController::tipText(6),
              "Tip: <color=red>Legendary</color> > <color=yellow>Imortal</color> > "
              "<color=magenta>Mythical</color> > "
              "<color=blue>Rare</color> > <color=green>UnCommon</color> > <color=white>Common</color> item.");
    EXPECT_EQ(TipController::tipText(16),
              "Tip: You can hit the attack button after jump to destroy fly monster.");
}

TEST_F(PopupsTest, MenuShowsOneOfTheTipsAndEveryTipComesUp) {
    // The tip is drawn at random, so the line is only checked to be one of the list with "Tip: "
    // in front.
    const std::string line = text("Canvas/Tip");
    EXPECT_NE(std::find_if(TipController::tips.begin(), TipController::tips.end(),
                           [&](const std::string& t) { return "Tip: " + t == line; }),
              TipController::tips.end())
        << line;
    std::set<std::string> seen;
    auto& canvas = object("Canvas");
    // With an even draw, the chance that a given tip is missed 400 times is (16/17)^400, about 3
    // in 100 billion, so this should not fail by luck.
    for (int i = 0; i < 400; ++i) {
        auto& label = canvas.createChild("TipProbe");
        auto& t = label.addComponent<engine::Text>();
        // The text goes on the object first, since the tip is written into it as the controller is
        // added; it is read on the next line without running a frame.
        label.addComponent<TipController>();
        seen.insert(t.text);
        label.destroy();
    }
    EXPECT_EQ(seen.size(), 17u);
}

}  // namespace
