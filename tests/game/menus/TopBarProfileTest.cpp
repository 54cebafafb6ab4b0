#include <gtest/gtest.h>

#include "engine/ui/UiInput.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

class TopBarProfileTest : public MenuFixture {};

// A click on the player's name and level in the top bar opens the profile
// page with that player's record; its close button puts it away.
TEST_F(TopBarProfileTest, ThePlayersNameAndLevelOpenTheProfile) {
    player().name = "Ayla";
    player().level = 4;
    openMenu();
    EXPECT_FALSE(shown("Canvas/Profile"));
    engine::UiInput input(*game().engine().scenes().activeScene());
    for (const engine::Vec2 at : {engine::Vec2{60, 22}, engine::Vec2{200, 55}}) {  // the name, the level bar
        input.pointerDown(at);
        input.pointerUp(at);
        step();
        ASSERT_TRUE(shown("Canvas/Profile"));
        EXPECT_EQ(text("Canvas/Profile/Panel/Name"), "Ayla");
        EXPECT_EQ(text("Canvas/Profile/Panel/Level"), "Lvl: 5");
        ASSERT_TRUE(press("Canvas/Profile/Close"));
        step(0.5);
        EXPECT_FALSE(shown("Canvas/Profile"));
    }
}

}  // namespace
