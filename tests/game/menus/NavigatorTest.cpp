#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/menus/shell/MenuNavigator.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

class NavigatorTest : public MenuFixture {
protected:
    void tap(const char* key) {
        auto* input = game().engine().service<engine::Input>();
        input->setKey(key, true);
        step();
        input->setKey(key, false);
        step();
    }
    std::string focusedPath() {
        auto* navigator = game().engine().scenes().activeScene()->findComponent<game::MenuNavigator>();
        return navigator && navigator->focused() ? navigator->focused()->gameObject().path() : "";
    }
};

TEST_F(NavigatorTest, GamepadGoesFromTheNameEntryToTheMapAndBack) {
    player().name = "";
    openMenu();
    tap("GamepadDpdown");
    EXPECT_EQ(focusedPath(), "Canvas/EnterName/Panel/Ok");  // only the top screen takes part
    EXPECT_TRUE(shown("Canvas/Focus"));
    tap("GamepadA");
    EXPECT_FALSE(shown("Canvas/EnterName"));
    EXPECT_FALSE(player().name.empty());
    EXPECT_FALSE(shown("Canvas/Focus"));  // its button went with the popup

    tap("GamepadDpdown");
    EXPECT_EQ(focusedPath(), "Canvas/Menu/Play");
    tap("Left");  // nothing is to the left
    EXPECT_EQ(focusedPath(), "Canvas/Menu/Play");
    tap("Up");
    EXPECT_EQ(focusedPath(), "Canvas/TopBar/Settings");
    tap("Down");  // the nearest open button below: the locked ones are passed over
    EXPECT_EQ(focusedPath(), "Canvas/Menu/Skills");
    tap("Up");
    EXPECT_EQ(focusedPath(), "Canvas/Menu/Play");
    tap("Return");
    EXPECT_TRUE(shown("Canvas/SelectLevel"));
    EXPECT_EQ(focusedPath(), "");

    tap("GamepadB");
    step(0.5);
    EXPECT_FALSE(shown("Canvas/SelectLevel"));
}

}  // namespace
