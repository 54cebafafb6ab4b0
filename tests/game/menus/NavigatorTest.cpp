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

    tap("GamepadDpdown");  // the top-left button: the player's name opens the profile
    EXPECT_EQ(focusedPath(), "Canvas/TopBar/Profile");
    tap("Right");
    EXPECT_EQ(focusedPath(), "Canvas/Menu/Play");
    tap("Left");  // the nearest open screen below and to the left
    EXPECT_EQ(focusedPath(), "Canvas/Menu/Upgrade");
    tap("Up");
    EXPECT_EQ(focusedPath(), "Canvas/Menu/Play");
    tap("Up");
    EXPECT_EQ(focusedPath(), "Canvas/TopBar/Settings");
    tap("Down");  // the nearest open button below: the locked ones are passed over
    EXPECT_EQ(focusedPath(), "Canvas/Menu/Chests");
    tap("Left");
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

TEST_F(NavigatorTest, APadCrossesTheInventoryIntoAPopupAndBackOut) {
    player().name = "Ayla";
    openMenu();
    tap("Down");
    EXPECT_EQ(focusedPath(), "Canvas/TopBar/Profile");
    tap("Right");
    EXPECT_EQ(focusedPath(), "Canvas/Menu/Play");
    tap("Left");
    tap("Left");
    EXPECT_EQ(focusedPath(), "Canvas/Menu/Inventory");
    tap("GamepadA");
    ASSERT_TRUE(shown("Canvas/Inventory"));
    tap("Down");  // the inventory is the top screen now: its buttons only
    EXPECT_EQ(focusedPath().rfind("Canvas/Inventory/", 0), 0u) << focusedPath();
    for (const char* key : {"Right", "Right", "Down"}) tap(key);
    const std::string cell = focusedPath();
    tap("Return");
    ASSERT_TRUE(shown("Canvas/MainItemInfoPop")) << cell;
    tap("GamepadB");  // the popup's Close
    step(0.4);
    EXPECT_FALSE(shown("Canvas/MainItemInfoPop"));
    tap("GamepadB");  // the screen's Back
    EXPECT_FALSE(shown("Canvas/Inventory"));
}

}  // namespace
