/*
 * Checks the main menu's tutorial sequences: which one plays at a visit, what input reaches the
 * menu while it plays, and how it ends. The fixture marks records as pending or done, opens the
 * menu, and then reads the manager at Canvas/Tutorial and the session's running flag. A sequence
 * moves on when the lifted button is pressed and ends after its last step or at a skip. The
 * records and the session outlive one opening of the menu, so a test can open it several times and
 * see what the last visit left. The closing test works a single step on a bare UI without the
 * menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/VisibleRect.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/menus/chests/ChestManager.h"
#include "game/menus/shell/MenuNavigator.h"
#include "game/menus/shell/UIController.h"
#include "game/menus/tutorial/TutorialManager.h"
#include "game/menus/tutorial/TutorialSequences.h"
#include "game/services/ads/house/HouseAdsProvider.h"
#include "game/services/property/PropertyManager.h"
#include "game/skills/SkillData.h"
#include "game/tutorial/TutorialData.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::menus::TutorialManager;
using Type = game::TutorialManager::Type;
using Key = game::Services::Property::IPropertyService::Key;

// NONE is left out because it is the value that tells the tests nothing is playing; a loop that
// waits for NONE would have no steps to walk.
const Type allTypes[] = {Type::START, Type::SHOP_EVENT, Type::UPGRADE,
                         Type::SKILL, Type::ACESSORIES, Type::MISSION_VIDGIFT};

/// A named player with every menu tutorial sequence pending.
class MenuTutorialTest : public MenuFixture {
  protected:
    // The menu is not opened here, so a test can still change the records, the level or the name
    // first. The name must not be empty, since the name entry would hold back the first sequence,
    // and level 1 keeps SKILL from being offered.
    void SetUp() override {
        MenuFixture::SetUp();
        player().name = "Ayla";
        player().level = 1;
        // Status 0 means still to play; onlyPending() writes 1 for the sequences that are done.
        for (auto& record : records().tutorials) record.status = 0;
    }
    game::TutorialData& records() { return *data().tutorialData; }
    // Looked up at each call, so no reference is kept from one visit of the menu to the next. It
    // needs a menu that has been built.
    TutorialManager& tutorial() { return *object("Canvas/Tutorial").getComponent<TutorialManager>(); }
    std::string playing() { return TutorialManager::typeName(tutorial().currentType()); }
    // The flag lives in the session and not in the manager, so it can carry over from an earlier
    // visit; one test sets it before the menu opens to show that.
    bool running() { return game().session().tutorial.running; }
    /// Only `type` left to play.
    void onlyPending(Type type) {
        // Writes every record, so a call also undoes what earlier sequences of the same test left
        // behind. It starts nothing itself: the menu has to be opened afterwards.
        for (auto& record : records().tutorials) record.status = record.type == type ? 0 : 1;
    }
    /// Builds the menu without running its first frame, so steps can be
    /// changed before the sequence starts.
    void buildMenu() {
        auto& scenes = game().engine().scenes();
        // The session is read inside the lambda, when the scene is built, and not when it is
        // registered.
        scenes.registerScene("MainMenu",
                             [this](engine::Scene& s) { game::buildMainMenuScene(s, game().session()); });
        scenes.loadScene("MainMenu");
    }
    // A failed ASSERT in a helper returns from the helper only; the calling test carries on with
    // the failure recorded.
    void skip() { ASSERT_TRUE(press("Canvas/Tutorial/Layer/Guide/Message/Skip")); }
    /// Presses the lifted button, as a player following the finger does.
    void pressLifted() { ASSERT_TRUE(tutorial().currentStep().button->press()); }
    /// Follows the running sequence to its end; the step indexes played.
    std::vector<int> follow() {
        std::vector<int> played;
        // The limit of 20 steps ends the loop if a sequence never reaches NONE, so a stuck step
        // shows as a wrong list and not as a hang.
        while (tutorial().currentType() != Type::NONE && played.size() < 20) {
            played.push_back(tutorial().currentStepIndex());
            // The index is stored before the press, so a step whose button refuses the press is
            // the last entry in the list.
            if (!tutorial().currentStep().button->press()) break;
            step();
        }
        return played;
    }
    /// The tutorial events of this run: "tutorial_begin START",
    /// "tutorial_complete START" or, for a skip, "... START 2".
    std::vector<std::string> tutorialEvents() {
        std::vector<std::string> seen;
        auto* house = game().engine().service<game::Services::Ads::HouseAdsProvider>();
        // The list covers the whole run, so after several visits the events of the earlier
        // sequences come first.
        for (const auto& e : house->events().thisRun()) {
            const std::string name = e["name"];
            // rfind with position 0 can match only at the start of the name, which makes it a
            // prefix test.
            if (name.rfind("tutorial_", 0) != 0) continue;
            std::string line = name + " " + e["params"]["TutorialName"].get<std::string>();
            // Only an event with a tutorial_step gets a number at its end, which is how a skipped
            // sequence differs from one followed to the end.
            if (e["params"].contains("tutorial_step")) line += " " + e["params"]["tutorial_step"].dump();
            seen.push_back(line);
        }
        return seen;
    }
    game::Services::Property::IPropertyService& property() {
        return game::PropertyManager::Instance()->PropertyService();
    }
};

// One sequence per visit: five visits at level 1 play five sequences, SKILL is passed over, and
// the sixth visit finds nothing to play. Raising the level then frees SKILL alone.
TEST_F(MenuTutorialTest, ANewPlayerMeetsOneSequencePerVisitInRecordOrderAndSkillFromLevelTwo) {
    std::vector<std::string> seen;
    for (int visit = 0; visit < 6; ++visit) {
        openMenu();
        seen.push_back(playing());
        // The sixth visit plays nothing, so there is no skip to press, and skip() would fail
        // there.
        if (running()) skip();
    }
    const std::vector<std::string> atLevelOne = {"START",      "SHOP_EVENT",      "UPGRADE",
                                                 "ACESSORIES", "MISSION_VIDGIFT", "NONE"};
    EXPECT_EQ(seen, atLevelOne);
    // SKILL is still pending here, yet nothing counts as available, because the question is asked
    // for the player's level.
    EXPECT_FALSE(records().hasTutorial(player().level));

    player().level = 2;
    openMenu();
    EXPECT_EQ(playing(), "SKILL");
    skip();
    openMenu();
    EXPECT_EQ(playing(), "NONE");
    EXPECT_FALSE(running());
    EXPECT_TRUE(records().doneAllTutorial());
}

// Opening the menu for the next level must clear a running flag left over from before, show the
// level choice and leave the records pending, so the sequences are put off and not lost.
TEST_F(MenuTutorialTest, NoSequenceWhenTheMenuOpensToPickTheNextLevel) {
    game().session().tutorial.running = true;  // a sequence the last visit left unfinished
    game().session().battle.isNextGame = true;
    game().session().selection.selectedMap = 1;
    game().session().selection.selectedlevel = 1;
    openMenu();
    step(1);
    EXPECT_EQ(playing(), "NONE");
    EXPECT_FALSE(running());
    EXPECT_FALSE(shown("Canvas/Tutorial/Layer"));
    EXPECT_FALSE(records().doneAllTutorial());
    EXPECT_TRUE(shown("Canvas/SelectLevel"));
}

TEST_F(MenuTutorialTest, TheFirstSequenceWaitsForTheNameEntryToClose) {
    // Undoes the name from SetUp, so that the name entry opens over the menu.
    player().name = "";
    openMenu();
    step(1);
    EXPECT_EQ(playing(), "NONE");
    EXPECT_FALSE(shown("Canvas/Tutorial/Layer"));
    ASSERT_TRUE(press("Canvas/EnterName/Panel/Ok"));
    // The sequence is checked after a frame has run, since the menu needs the chance to see that
    // the name entry has closed.
    step();
    EXPECT_EQ(playing(), "START");
    EXPECT_TRUE(shown("Canvas/Tutorial/Layer/Dark"));
}

// Casts a ray at the centre of a button and looks at which graphic is in front: the dark layer for
// a covered button, the button itself for the lifted one.
TEST_F(MenuTutorialTest, OnlyTheLiftedButtonTakesThePointer) {
    openMenu();
    engine::UiInput input(*game().engine().scenes().activeScene());
    const auto centre = [&](const std::string& path) { return engine::visibleRect(object(path))->center(); };
    auto* hit = input.raycast(centre("Canvas/Menu/Inventory"));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().path(), "Canvas/Tutorial/Layer/Dark");
    hit = input.raycast(centre("Canvas/Menu/Play"));
    ASSERT_NE(hit, nullptr);
    // Compares only the start of the path, because the front graphic may be a child of the button,
    // such as its label.
    EXPECT_EQ(hit->gameObject().path().rfind("Canvas/Menu/Play", 0), 0u) << hit->gameObject().path();

    // The press moves the darkening to the next button: the map's 1-1.
    ASSERT_TRUE(press("Canvas/Menu/Play"));
    EXPECT_EQ(tutorial().currentStepIndex(), 1);
    hit = input.raycast(centre("Canvas/Menu/Play"));
    EXPECT_EQ(hit->gameObject().path(), "Canvas/Tutorial/Layer/Dark");
    hit = input.raycast(centre("Canvas/SelectLevel/Page0/Level1"));
    EXPECT_EQ(hit->gameObject().path().rfind("Canvas/SelectLevel/Page0/Level1", 0), 0u)
        << hit->gameObject().path();
}

// The keyboard and the gamepad reach the lifted button and the skip button
// only, as the pointer does.
TEST_F(MenuTutorialTest, TheKeyboardReachesOnlyTheLiftedButtonAndTheSkip) {
    openMenu();
    auto* input = game().engine().service<engine::Input>();
    // Held for one frame and released for one frame, so that two taps of the same key in a row
    // count as two presses.
    const auto tap = [&](const char* key) {
        input->setKey(key, true);
        step();
        input->setKey(key, false);
        step();
    };
    // Gives an empty path when there is no navigator or nothing has the focus, so it can be
    // compared without a null check.
    const auto focused = [&] {
        auto* navigator = game().engine().scenes().activeScene()->findComponent<game::MenuNavigator>();
        return navigator && navigator->focused() ? navigator->focused()->gameObject().path() : "";
    };
    std::vector<std::string> reached;
    // Tries all four directions and collects each focus once. The list is sorted afterwards,
    // because the order in which the two buttons are reached does not matter here.
    for (const char* key : {"Down", "Down", "Left", "Up", "Right"}) {
        tap(key);
        if (std::find(reached.begin(), reached.end(), focused()) == reached.end())
            reached.push_back(focused());
    }
    std::sort(reached.begin(), reached.end());
    EXPECT_EQ(reached,
              (std::vector<std::string>{"Canvas/Menu/Play", "Canvas/Tutorial/Layer/Guide/Message/Skip"}));
    // The loop above may have ended on the skip button, so this goes back to Play first, with at
    // most four taps. Return then has to press Play and bring the sequence to step 1.
    for (int i = 0; i < 4 && focused() != "Canvas/Menu/Play"; ++i) tap("Up");
    tap("Return");
    EXPECT_TRUE(shown("Canvas/SelectLevel"));
    EXPECT_EQ(tutorial().currentStepIndex(), 1);
}

// Plays one sequence to its end and skips another after one press. Both count as done in the
// records, and only the events tell them apart.
TEST_F(MenuTutorialTest, FollowingASequenceCompletesItAndSkippingRecordsTheStep) {
    onlyPending(Type::MISSION_VIDGIFT);
    openMenu();
    EXPECT_TRUE(running());
    EXPECT_EQ(follow(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(running());
    EXPECT_FALSE(shown("Canvas/Tutorial/Layer"));
    EXPECT_TRUE(records().doneAllTutorial());

    onlyPending(Type::START);
    openMenu();
    // One press moves START from step 0 to step 1, so the skip that follows is logged as
    // "tutorial_complete START 1".
    pressLifted();
    skip();
    EXPECT_FALSE(running());
    EXPECT_TRUE(records().doneAllTutorial());
    const std::vector<std::string> expected = {"tutorial_begin MISSION_VIDGIFT",
                                               "tutorial_complete MISSION_VIDGIFT", "tutorial_begin START",
                                               "tutorial_complete START 1"};
    EXPECT_EQ(tutorialEvents(), expected);
}

TEST_F(MenuTutorialTest, StepsThatCannotBePlayedArePassedOver) {
    onlyPending(Type::MISSION_VIDGIFT);
    // The steps belong to the manager in the built scene, so they can be changed only after the
    // build, and must be changed before the first frame starts the sequence.
    buildMenu();
    // Step 1 is switched off and step 4 points to a button that does not exist. Of the steps 0 to
    // 5 that leaves 0, 2, 3 and 5, and the sequence still has to count as done.
    tutorial().missionVidGiftSteps[1]._isEnable = false;
    tutorial().missionVidGiftSteps[4].higtLightPath = "Canvas/NoSuchButton";
    step();
    EXPECT_EQ(follow(), (std::vector<int>{0, 2, 3, 5}));
    EXPECT_TRUE(records().doneAllTutorial());
}

// Whether the pack is offered depends on the purchase points and not on how the sequence ended, so
// both endings are tried for 0 and for 5 points.
TEST_F(MenuTutorialTest, TheStarterPackFollowsTheAccessoriesSequenceOnlyForAPlayerWhoNeverPaid) {
    struct Case {
        float purchasePoints;
        bool finish;
        bool offered;
    };
    for (const Case c :
         {Case{0, true, true}, Case{0, false, true}, Case{5, true, false}, Case{5, false, false}}) {
        SCOPED_TRACE(std::to_string(c.purchasePoints) + (c.finish ? " finished" : " skipped"));
        // The key from an earlier case would stay in the store and make a later case look as if
        // the pack had been offered.
        property().DeleteKey(Key::EndDiscountStarterPackageWithNoAdsDateTime);
        player().totalIAPPurchared = c.purchasePoints;
        onlyPending(Type::ACESSORIES);
        openMenu();
        ASSERT_EQ(playing(), "ACESSORIES");
        if (c.finish)
            follow();
        else
            skip();
        step(0.2);
        // An offer leaves two marks that must agree: the stored end time of the discount and the
        // visible starter pack.
        EXPECT_EQ(property().HasKey(Key::EndDiscountStarterPackageWithNoAdsDateTime), c.offered);
        EXPECT_EQ(game::UIController::Instance()->starterPack->activeInHierarchy(), c.offered);
    }
}

// Sends the same presses twice, during the sequence and after it, and compares what the player
// owns. The second round shows that the first was held back by the sequence and not by a lack of
// means.
TEST_F(MenuTutorialTest, ChestCraftAndSkillPressesPayNothingWhileASequencePlays) {
    using game::ItemFactory;
    auto& inv = *data().inventory;
    // Stocks keys, a scroll, materials, gold and ruby, so that the chest, the craft and the skill
    // can be paid for.
    inv.pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 3));
    inv.pickUpAItem(ItemFactory::makeAScrollItem("ARMOR-KAIRO-GREEN-SCROLL"));
    inv.pickUpAItem(ItemFactory::makeAResItem("LONG-VU", 5));
    inv.pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 10));
    player().gold = 50000;
    player().ruby = 500;
    openMenu();
    ASSERT_TRUE(running());
    // Joins gold, ruby, inventory and skills in one string, so a change in any of them makes the
    // snapshots differ.
    const auto snapshot = [&] {
        return std::to_string(player().gold) + " " + std::to_string(player().ruby) + " " + inv.toJson() +
               " " + data().skillData->toJson();
    };
    // The presses a person could make were the screens not covered.
    const auto pressAll = [&] {
        // Each press finds its button by path and not by a ray, so the dark layer does not stop
        // it; the buttons accept the press and still nothing may be paid.
        ASSERT_TRUE(press("Canvas/Menu/Chests"));
        step();
        ASSERT_TRUE(press("Canvas/Chests/Kinds/SILVER/KeyX1"));
        step(0.5);
        ASSERT_TRUE(press("Canvas/Menu/Inventory"));
        ASSERT_TRUE(press("Canvas/Inventory/Hero/Craft"));
        step();
        ASSERT_TRUE(press("Canvas/Craft/List/Cells/Content/Cell0"));
        ASSERT_TRUE(press("Canvas/Craft/Panel/Prices/Gold"));
        step(3);
        ASSERT_TRUE(press("Canvas/Menu/Skills"));
        ASSERT_TRUE(press("Canvas/SkillTree/Tree/Content/Nodes/NORMAL-ATK/Icon"));
        ASSERT_TRUE(press("Canvas/SkillTree/Detail/Gold"));
        step();
    };
    const std::string before = snapshot();
    pressAll();
    EXPECT_EQ(snapshot(), before);

    // The same presses once the sequence is over do pay.
    game::UIController::Instance()->upgradeItem->setActive(false);
    skip();
    pressAll();
    EXPECT_NE(snapshot(), before);
    // Three keys were put in and one is left out by the single chest opened after the skip, 3 - 1
    // = 2.
    EXPECT_EQ(inv.getAllAttrByCode("SILVER-KEY"), 2);
}

// Every button a sequence lifts is in the built menu.
TEST_F(MenuTutorialTest, EveryStepFindsItsButtonInTheMenu) {
    openMenu();
    auto& scene = *game().engine().scenes().activeScene();
    std::vector<std::string> missing;
    for (const Type type : allTypes)
        for (const auto& s : game::tutorialSequence(type)) {
            // Steps with calendarDay set are left out of the check by path.
            if (s.calendarDay) continue;
            auto* found = scene.find(s.higtLightPath);
            // An object without a Button counts as missing too. The paths are gathered in a list
            // so that one failure names them all.
            if (!found || !found->getComponent<engine::Button>()) missing.push_back(s.higtLightPath);
        }
    EXPECT_EQ(missing, std::vector<std::string>{});
    ASSERT_TRUE(press("Canvas/Menu/Gifts"));
    ASSERT_NE(tutorial()._dailyGiftManager, nullptr);
}

// Each step's message leaves its button in view and stays on the canvas, and
// the finger's tip touches the button.
TEST_F(MenuTutorialTest, MessagesLeaveTheirButtonInViewAndTheFingerPointsAtIt) {
    // At level 1 the SKILL sequence would not be offered, and the check of the current type below
    // would fail.
    player().level = 2;
    for (const Type type : allTypes) {
        onlyPending(type);  // the shop's steps are passed over until the shop is in
        openMenu();
        ASSERT_EQ(tutorial().currentType(), type);
        while (tutorial().currentType() != Type::NONE) {
            SCOPED_TRACE(TutorialManager::typeName(type) + " step " +
                         std::to_string(tutorial().currentStepIndex()));
            step(0.5);  // screens settle
            const auto target = engine::visibleRect(*tutorial().currentStep().higtLightObj);
            const auto box = engine::visibleRect(object("Canvas/Tutorial/Layer/Guide/Message"));
            const auto finger = engine::visibleRect(object("Canvas/Tutorial/Layer/Guide/Finger"));
            ASSERT_TRUE(target && box && finger);
            // The area is 0 as soon as the overlap has no width or no height, so the message may
            // touch the edge of the button but not cover any of it.
            EXPECT_EQ(box->intersect(*target).w * box->intersect(*target).h, 0.f);
            EXPECT_GE(box->x, 0.f);
            EXPECT_LE(box->right(), 1280.f);
            EXPECT_LE(box->bottom(), 720.f);
            // Y grows downwards. With an offset of 0 or more the finger's tip is its top edge,
            // otherwise its bottom edge. For a button centred at y 300 and an offset of 20, the
            // tip must lie within 15 of 320, so from 305 to 335.
            const float tipY = tutorial().currentStep().fingerPos.y >= 0 ? finger->y : finger->bottom();
            EXPECT_NEAR(finger->center().x, target->center().x, 1);
            EXPECT_LE(std::abs(tipY - (target->center().y + tutorial().currentStep().fingerPos.y)), 15.f);
            // Keeps the aimed point on the button: one 60 high allows an offset of at most 31
            // either way from its centre.
            EXPECT_LE(std::abs(tutorial().currentStep().fingerPos.y), target->h / 2 + 1);
            if (type == Type::START && tutorial().currentStepIndex() == 2) {
                skip();  // its last press starts the battle
                break;
            }
            pressLifted();
            step();
        }
    }
}

// A step lends its button the press only while it lasts.
TEST(TutorialStep, LiftsItsButtonAndGivesBackOnlyWhatItLent) {
    // The cases are a locked button that must be locked again, an open one that must stay open,
    // and an open one that its own press locks. In the last, giving back the old value blindly
    // would unlock it again.
    struct Case {
        bool interactable;
        bool pressTurnsItOff;
        bool after;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        engine::test::UiFixture ui;
        auto& buttonObject = ui.widget("Button", {10, 10, 100, 50});
        buttonObject.addComponent<engine::Image>();
        auto& button = buttonObject.addComponent<engine::Button>();
        button.interactable = c.interactable;
        if (c.pressTurnsItOff) button.whenClicked([&button] { button.interactable = false; });
        auto& dark = ui.widget("Dark", {0, 0, 1280, 720});
        dark.setActive(false);

        game::TutorialStep s;
        s.SetHigtLightObj(&buttonObject);
        s.tutPanel = &dark;
        int presses = 0;
        s.doHightLight([&presses] { ++presses; });
        EXPECT_TRUE(dark.activeSelf());
        // Holds for the locked button as well: the step lends it the press while it is lifted.
        EXPECT_TRUE(button.interactable);
        // The raised order draws the button over the dark panel; disable() has to bring it back to
        // 0.
        EXPECT_EQ(buttonObject.getComponent<engine::Image>()->orderInLayer, game::TutorialStep::liftedOrder);
        ASSERT_TRUE(button.press());
        EXPECT_EQ(presses, 1);
        s.disable();
        EXPECT_FALSE(dark.activeSelf());
        EXPECT_EQ(button.interactable, c.after);
        EXPECT_EQ(buttonObject.getComponent<engine::Image>()->orderInLayer, 0);
        // Unlocks the button by hand in every case, so that the press goes through and an
        // unchanged count shows that the step's action is gone, not that the press was refused.
        button.interactable = true;
        button.press();
        EXPECT_EQ(presses, 1);  // the step's action went with it
    }
}

}  // namespace
