// The battle screen's layout: every control on the 1280x720 canvas, none
// covering another, and the screen references the battle relies on wired.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/result/Timer.h"
#include "game/data/ButtonTimeCountDown.h"

namespace {

// Enters a battle in each test and inspects the objects its screen holds, by geometry in two tests
// and by pressing buttons in the third. The canvas is reached as the parent of the result object,
// and controls are then looked up by name or path below it, so renaming or moving one in the
// hierarchy breaks these lookups. Rectangles are compared in canvas units, and two controls count
// as apart when their intersection has no area.
class ResultHudTest : public BattleFixture {};

// The object must carry a RectTransform, since the component is dereferenced unchecked.
engine::UiRect rectOf(const engine::GameObject& object) {
    return object.getComponent<engine::RectTransform>()->rect();
}

// The edges belong to the canvas: a right edge at exactly 1280 passes, one at 1281 fails.
bool inside(const engine::UiRect& r) {
    return r.x >= 0 && r.y >= 0 && r.right() <= 1280 && r.bottom() <= 720;
}

TEST_F(ResultHudTest, ControlsSitOnTheCanvasWithoutCoveringEachOther) {
    addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    // Fatal on purpose, because gameResult and BossInfoObj are dereferenced further down.
    ASSERT_TRUE(gm.timer && gm.gameResult && gm.popupGamePause && gm.loadFake && gm.BossInfoObj &&
                gm.warningBoss);
    auto* canvas = gm.gameResult->gameObject().parent();
    ASSERT_NE(canvas, nullptr);
    std::vector<engine::UiRect> controls;
    for (auto* button : gm.btnTimeCountDowns) {
        ASSERT_NE(button, nullptr);
        controls.push_back(rectOf(*button->gameObject().parent()));  // the slot, locked look included
    }
    for (const char* name :
         {"BtnAttack", "BtnJump", "Joystick", "BtnPause", "HeroInfo", "Clock", "Hand", "Combo"})
        controls.push_back(rectOf(*canvas->find(name)));
    // Starting j at i + 1 tests each pair once and never a control against itself, which would
    // always overlap.
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(inside(controls[i])) << i;
        // Controls that merely share an edge pass: an intersection 0 wide and 40 high has area 0.
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_LE(controls[i].intersect(controls[j]).w * controls[i].intersect(controls[j]).h, 0.f)
                << i << " " << j;
    }
    // These two only have to fit the canvas; they stay out of the pair check, so they may lie over
    // the controls.
    EXPECT_TRUE(inside(rectOf(*gm.BossInfoObj)));
    EXPECT_TRUE(inside(rectOf(*canvas->find("Result/PopupResult/Panel"))));
}

TEST_F(ResultHudTest, TheStarExplanationCoversNoneOfTheResultRows) {
    addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    auto* panel = gm.gameResult->gameObject().parent()->find("Result/PopupResult/Panel");
    ASSERT_NE(panel, nullptr);
    const engine::UiRect box = rectOf(*panel->find("PanelTutorial"));
    for (const char* row :
         {"TimeCaption", "Time", "RecordCaption", "Record", "GoldCaption", "Gold", "RubyCaption", "Ruby",
          "ExpCaption", "Exp", "BonusCaption", "Bonus", "Loot", "GroupWin/Star1", "GroupWin/Star2",
          "GroupWin/Star3", "GroupWin/Title", "GroupWin/BtnGift"}) {
        // Both rectangles come from the same rect() call, so they compare directly although some
        // rows sit deeper, under GroupWin.
        const engine::UiRect overlap = box.intersect(rectOf(*panel->find(row)));
        EXPECT_LE(overlap.w * overlap.h, 0.f) << row;
    }
    EXPECT_TRUE(inside(box));
}

TEST_F(ResultHudTest, ATapOnALockedSkillSaysWhereItIsLearnedAndWhatItNeeds) {
    addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);  // a new player's real battle: nothing but AURA learned
    auto* canvas = gm.gameResult->gameObject().parent();
    auto* notice = canvas->find("SkillLocked");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->activeSelf());
    for (const char* slot : {"BtnTornado", "BtnFastPunch", "BtnSkill3", "BtnDragon"}) {
        SCOPED_TRACE(slot);
        auto* locked = canvas->find(std::string(slot) + "/Locked");
        ASSERT_NE(locked, nullptr);
        EXPECT_FALSE(canvas->find(std::string(slot) + "/Button")->activeSelf());
        EXPECT_NE(locked->find("Key"), nullptr);  // the key's name stays on the locked look
        ASSERT_TRUE(locked->getComponent<engine::Button>()->press());
        EXPECT_TRUE(notice->activeSelf());
        const std::string text = notice->find("Text")->getComponent<engine::Text>()->text;
        EXPECT_NE(text.find("skill tree"), std::string::npos) << text;
        EXPECT_NE(text.find('\n'), std::string::npos) << text;  // a second line says what it needs
        // Pressing the notice itself closes it. The next slot needs it closed, or its activeSelf
        // check would pass without its own tap having opened anything.
        notice->getComponent<engine::Button>()->press();
        EXPECT_FALSE(notice->activeSelf());
    }
    canvas->find("BtnTornado/Locked")->getComponent<engine::Button>()->press();
    EXPECT_NE(
        canvas->find("SkillLocked/Text")->getComponent<engine::Text>()->text.find("It can be learned now"),
        std::string::npos);  // TORNADO is open to a new player
    // The notice is still open from the TORNADO tap, so this also checks that a new tap replaces
    // the text.
    canvas->find("BtnFastPunch/Locked")->getComponent<engine::Button>()->press();
    EXPECT_NE(canvas->find("SkillLocked/Text")->getComponent<engine::Text>()->text.find("previous skill"),
              std::string::npos);
}

}  // namespace
