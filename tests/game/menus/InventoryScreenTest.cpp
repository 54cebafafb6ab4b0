/*
 * Checks the inventory screen: its grids, the popup each kind of cell opens, equipping, selling
 * and buying slots. Items and balances are set in the player's data, mostly before the screen
 * opens, and the buttons are then pressed as a player would. Each action is checked twice, in the
 * data and in the redrawn cells or labels. Popups animate, so a test that needs one gone after a
 * press uses clickAndSettle() before looking again.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/menus/inventory/StackItemInfoPop.h"
#include "game/player/PlayerData.h"
#include "tests/game/menus/ItemScreensFixture.h"

namespace {

using game::ItemFactory;

class InventoryScreenTest : public ItemScreensFixture {};

TEST_F(InventoryScreenTest, GridsShowItemsThenOpenThenLockedCells) {
    inv().pickUpAItem(ItemFactory::makeAScrollItem("ARMOR-KAIRO-GREEN-SCROLL"));
    inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 12));
    inv().pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 3));
    // Raised above the 19 slots open at the start, so the keys grid shows its own count: Cell24 is
    // the last open one and Cell25 the first locked.
    inv().currentOpenSlotAttrition = 25;
    openInventory();
    const std::string equipment = "Canvas/Inventory/Equipment/";
    EXPECT_EQ(text(equipment + "Cell0/Count"), "+0");
    EXPECT_TRUE(shown(equipment + "Cell0/Equipped"));  // the starter pieces are worn
    EXPECT_FALSE(shown(equipment + "Cell6/Icon"));     // open, empty
    // Cells count from 0, so 19 open slots end at Cell18 and the locks begin at Cell19.
    EXPECT_FALSE(locked(equipment + "Cell18"));
    EXPECT_TRUE(locked(equipment + "Cell19"));
    EXPECT_TRUE(locked(equipment + "Cell51"));
    // The scene is asked directly because object() throws when a path does not exist, and here a
    // missing cell is the expected result.
    EXPECT_EQ(game().engine().scenes().activeScene()->find(equipment + "Cell52"), nullptr);  // 52 cells

    click("Canvas/Inventory/Tabs/Materials");
    const std::string materials = "Canvas/Inventory/Materials/";
    EXPECT_TRUE(shown(materials + "Cell0/Badge"));  // the scroll first, with its product
    EXPECT_EQ(text(materials + "Cell1/Count"), "12");
    EXPECT_TRUE(locked(materials + "Cell19"));

    click("Canvas/Inventory/Tabs/Keys");
    EXPECT_EQ(text("Canvas/Inventory/Keys/Cell0/Count"), "3");
    // Bought key slots show as open key cells.
    EXPECT_FALSE(locked("Canvas/Inventory/Keys/Cell24"));
    EXPECT_TRUE(locked("Canvas/Inventory/Keys/Cell25"));
}

TEST_F(InventoryScreenTest, TappingACellOpensThePopupOfWhatItHolds) {
    inv().pickUpAItem(ItemFactory::makeAScrollItem("ARMOR-KAIRO-GREEN-SCROLL"));
    inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 12));
    inv().pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 3));
    openInventory();
    // The rows share one inventory and run in order, each leaving its popup closed for the next. A
    // null name skips the title check, as the slot offer is not about an item.
    const struct {
        const char* tab;
        const char* cell;
        const char* popup;
        const char* name;
    } cases[] = {
        {"Equipment", "Equipment/Cell0", "MainItemInfoPop", "Worn Kairo Armor  +0"},
        {"Materials", "Materials/Cell0", "ScrollItemInfoPop", "Kairo Armor Scroll (Green)"},
        {"Materials", "Materials/Cell1", "ResItemInfoPop", "Rough Cloth"},
        {"Keys", "Keys/Cell0", "AttritionInfoPop", "Silver Key"},
        {"Equipment", "Equipment/Cell30", "Extend", nullptr},  // a locked cell offers slots
    };
    for (const auto& c : cases) {
        click(std::string("Canvas/Inventory/Tabs/") + c.tab);
        click(std::string("Canvas/Inventory/") + c.cell);
        const std::string popup = std::string("Canvas/") + c.popup;
        ASSERT_TRUE(shown(popup)) << c.cell;
        if (c.name) {
            EXPECT_EQ(text(popup + "/Panel/Name"), c.name);
        }
        // The popup stays on show while its closing animation runs, so the check below needs the
        // 0.4 seconds.
        clickAndSettle(popup + "/Panel/Close");
        EXPECT_FALSE(shown(popup)) << c.cell;
    }
    // press() is used because click() would fail the test on a button that does not answer, which
    // is what is expected here.
    EXPECT_FALSE(press("Canvas/Inventory/Equipment/Cell6"));  // an open cell holds nothing to show
}

TEST_F(InventoryScreenTest, EquippingSwapsTheSlotRaisesTheStatsAndRedrawsTheViews) {
    // Six starter pieces fill Cell0 to Cell5, so the ring lands in Cell6 with number 7.
    inv().pickUpAItem(ItemFactory::makeAMainItem("RING-KAIRO-GREEN"));  // key |7, an ATK ring
    int refreshes = 0;
    const engine::Connection listener =
        game::InventoryManager::onRefresh().add([&](const game::NItem*) { ++refreshes; });
    openInventory();
    const int atk = player().atk;
    click("Canvas/Inventory/Equipment/Cell6");
    EXPECT_EQ(text("Canvas/MainItemInfoPop/Panel/Equip/Label"), "Equip");
    click("Canvas/MainItemInfoPop/Panel/Equip");
    EXPECT_EQ(player().ringSlot, "RING-KAIRO-GREEN|7");
    EXPECT_GT(player().atk, atk);
    // Taking off the old ring and putting on the new one is announced once, not as two changes.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(text("Canvas/MainItemInfoPop/Panel/Equip/Label"), "UnEquip");
    EXPECT_TRUE(shown("Canvas/Inventory/Equipment/Cell6/Equipped"));
    EXPECT_FALSE(shown("Canvas/Inventory/Equipment/Cell1/Equipped"));  // the white ring came off

    // The popup is still open on the same ring, so the same button now takes it off. An empty slot
    // is stored as the word EMPTY, not as an empty string.
    click("Canvas/MainItemInfoPop/Panel/Equip");
    EXPECT_EQ(player().ringSlot, "EMPTY");
    EXPECT_FALSE(shown("Canvas/Inventory/Hero/RING/Icon"));  // the slot view shows it empty
}

TEST_F(InventoryScreenTest, SellingFiveOfTwelvePaysFiveAndLeavesSeven) {
    inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 12));
    const int unit = items().getResByCode("VAI-THO")->sellValue;
    const int gold = player().gold;
    openInventory();
    click("Canvas/Inventory/Tabs/Materials");
    click("Canvas/Inventory/Materials/Cell0");
    auto& slider = *object("Canvas/ResItemInfoPop/Panel/Slider").getComponent<engine::Slider>();
    EXPECT_EQ(slider.minValue, 1);
    EXPECT_EQ(slider.maxValue, 12);
    click("Canvas/ResItemInfoPop/Panel/Less");  // never below 1
    EXPECT_EQ(text("Canvas/ResItemInfoPop/Panel/Number"), "1/12");
    // The fraction is dropped, not rounded: 5.7 sells 5 pieces, where rounding would give 6.
    slider.setValue(5.7f);
    EXPECT_EQ(text("Canvas/ResItemInfoPop/Panel/Number"), "5/12");
    EXPECT_EQ(text("Canvas/ResItemInfoPop/Panel/Price"), "Sell for :" + std::to_string(5 * unit));
    click("Canvas/ResItemInfoPop/Panel/Sell");
    // Sell only passes the chosen number on to a confirmation popup; gold and stack change on the
    // second press.
    EXPECT_FALSE(shown("Canvas/ResItemInfoPop"));
    ASSERT_TRUE(shown("Canvas/SellPop"));
    EXPECT_EQ(player().gold, gold);  // nothing is sold before the confirmation
    click("Canvas/SellPop/Panel/Sell");
    EXPECT_EQ(player().gold, gold + 5 * unit);
    EXPECT_EQ(inv().getAllResByCode("VAI-THO"), 7);
    EXPECT_EQ(text("Canvas/Inventory/Materials/Cell0/Count"), "7");
}

TEST_F(InventoryScreenTest, SlotPurchasesPayByTheirSizeAndARefusalShowsWhy) {
    player().ruby = 400;
    openInventory();
    click("Canvas/Inventory/Tabs/Extend");
    EXPECT_EQ(text("Canvas/Extend/Panel/Content"), "Equipment slots: 19/52");
    clickAndSettle("Canvas/Extend/Panel/Buy10");
    // Ten slots cost 80 rubies: 400 - 80 = 320, and 19 + 10 = 29 slots, the last being Cell28.
    EXPECT_EQ(player().ruby, 320);
    EXPECT_EQ(inv().currentOpenSlotMainItem, 29);
    EXPECT_FALSE(locked("Canvas/Inventory/Equipment/Cell28"));
    EXPECT_FALSE(shown("Canvas/Extend"));

    click("Canvas/Inventory/Tabs/Extend");
    clickAndSettle("Canvas/Extend/Panel/Buy50");
    // The large purchase costs 300: 320 - 300 = 20. 29 + 50 would be 79, but the count stops at
    // the grid's 52 cells.
    EXPECT_EQ(player().ruby, 20);
    EXPECT_EQ(inv().currentOpenSlotMainItem, 52);

    // Plenty of rubies, so that the refusal can only come from the full grid and not from the
    // price.
    player().ruby = 1000;
    click("Canvas/Inventory/Tabs/Extend");
    click("Canvas/Extend/Panel/Buy10");  // every equipment slot is open
    EXPECT_TRUE(shown("Canvas/Extend/AllOpen"));
    EXPECT_EQ(player().ruby, 1000);
    click("Canvas/Extend/AllOpen/Ok");

    player().ruby = 50;
    // The tab open before Extend decides which slots are offered, so the same button now sells
    // material slots.
    click("Canvas/Inventory/Tabs/Materials");
    click("Canvas/Inventory/Tabs/Extend");
    EXPECT_EQ(text("Canvas/Extend/Panel/Content"), "Material slots: 19/52");
    click("Canvas/Extend/Panel/Buy10");
    EXPECT_TRUE(shown("Canvas/Extend/NotEnoughRuby"));
    EXPECT_EQ(text("Canvas/Extend/NotEnoughRuby/Panel/Text"), "You need 80 rubies for these slots.");
    // 50 rubies do not cover the 80, so neither the slots nor the balance move.
    EXPECT_EQ(inv().currentOpenSlotResource, 19);
    EXPECT_EQ(player().ruby, 50);
}

}  // namespace
