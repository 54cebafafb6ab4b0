#pragma once

#include <string>

#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/inventory/InventoryManager.h"
#include "tests/game/menus/MenuFixture.h"

/// The real menu with a named player, for the item screens. Items are given
/// as a battle would, and screens are opened by their main menu buttons.
class ItemScreensFixture : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        player().name = "Ayla";
        openMenu();
    }
    game::Inventory& inv() { return *data().inventory; }
    const game::MainItemsDefine& items() { return *data().mainItemsDefine; }

    /// Presses `path` and runs a frame, failing the test when it cannot be pressed.
    void click(const std::string& path) {
        ASSERT_TRUE(press(path)) << path;
        step();
    }
    /// Presses `path` and lets a popup's opening or closing animation end.
    void clickAndSettle(const std::string& path) {
        click(path);
        step(0.4);
    }
    void openInventory() { click("Canvas/Menu/Inventory"); }
    bool locked(const std::string& cellPath) { return shown(cellPath + "/Lock"); }
};
