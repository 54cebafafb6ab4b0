// The battle screen's layout: every control on the 1280x720 canvas, none
// covering another, and the screen references the battle relies on wired.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/result/Timer.h"
#include "game/data/ButtonTimeCountDown.h"

namespace {

class ResultHudTest : public BattleFixture {};

// The object must carry a RectTransform, as the component is used without a check.
engine::UiRect rectOf(const engine::GameObject& object) {
    return object.getComponent<engine::RectTransform>()->rect();
}

// A control may touch the canvas edge: a right side at exactly 1280 still counts as inside.
bool inside(const engine::UiRect& r) {
    return r.x >= 0 && r.y >= 0 && r.right() <= 1280 && r.bottom() <= 720;
}

TEST_F(ResultHudTest, ControlsSitOnTheCanvasWithoutCoveringEachOther) {
    addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    // Stops the test before a missing reference is followed further down.
    ASSERT_TRUE(gm.timer && gm.gameResult && gm.popupGamePause && gm.loadFake && gm.BossInfoObj &&
                gm.warningBoss);
    // The canvas is reached as the parent of the result screen, and the other controls are then
    // looked up on it by name.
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
    // Each pair is compared once, since j starts above i. The overlap is measured as an area, so
    // two controls that only share an edge have an intersection of zero width or height and pass.
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(inside(controls[i])) << i;
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_LE(controls[i].intersect(controls[j]).w * controls[i].intersect(controls[j]).h, 0.f)
                << i << " " << j;
    }
    // The boss panel and the result popup only have to fit the canvas; they are not part of the
    // overlap check.
    EXPECT_TRUE(inside(rectOf(*gm.BossInfoObj)));
    EXPECT_TRUE(inside(rectOf(*canvas->find("Result/PopupResult/Panel"))));
}

}  // namespace
