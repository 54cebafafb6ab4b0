/*
 * Plays the upgrade screen through its buttons and compares the panels with the cost table, the
 * inventory, the player and the missions. The table is indexed by rarity and then by the piece's
 * current level, and tests overwrite its chances or prices to force an outcome. Such changes, like
 * changes to gold or equipment, are made before the screen opens or before it is reopened, because
 * the panels show what they read when drawn.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/data/CustomInt.h"
#include "game/items/NItemDefine.h"
#include "game/player/PlayerData.h"
#include "game/rewards/MissionData.h"
#include "tests/game/menus/ItemScreensFixture.h"

namespace {

class UpgradeScreenTest : public ItemScreensFixture {
  protected:
    // The key joins the item code and a number with a bar, as in "ARMOR-KAIRO-WHITE|1". It must
    // name an existing piece, because the pointer is dereferenced at once.
    game::MainItemInven& worn(const std::string& key) { return *inv().getMainItemByKey(key); }
    // Returns the live row, so an assignment changes the rules of the running game; at() throws
    // for a rarity without a row. WHITE pieces use row 0 and GREEN ones row 1.
    game::NItemDefine::CostToUpgrade& table(int rarity) {
        return data().nItemDefine->costToUpgrade.at(rarity);
    }
    engine::Button& button(const std::string& path) { return *object(path).getComponent<engine::Button>(); }
    void openUpgrade() { click("Canvas/Menu/Upgrade"); }
    int missionDone(const std::string& code) { return data().missionData->getMission(code)->done; }
};

TEST_F(UpgradeScreenTest, PanelsShowThePricesOfTheItemsRarityAndLevel) {
    inv().pickUpAItem(game::ItemFactory::makeAMainItem("RING-KAIRO-GREEN"));
    worn("RING-KAIRO-GREEN|7").level = 3;
    player().equippItem(game::MainItemType::RING, "RING-KAIRO-GREEN|7");
    openUpgrade();
    const std::string ring = "Canvas/Upgrade/RING/";
    EXPECT_EQ(text(ring + "Level"), "+3");
    // Index 3 is the step from level 3 to 4, because prices and chances are stored under the level
    // the piece has now.
    EXPECT_EQ(text(ring + "Gold/Price"), game::CustomInt::toString(table(1).gold[3]));
    EXPECT_EQ(text(ring + "Ruby/Price"), game::CustomInt::toString(table(1).ruby[3]));
    EXPECT_EQ(text(ring + "Chance"), std::to_string(table(1).percent[3]) + "% chance");
    const auto& first = items().getMainByCode("RING-KAIRO-GREEN")->optionItem.front();
    EXPECT_EQ(text(ring + "Stat"), first.getTypeString());
    EXPECT_EQ(text(ring + "OldStat"), first.getOldString(3));
    EXPECT_EQ(text(ring + "NewStat"), first.getNewString(3));
}

TEST_F(UpgradeScreenTest, AButtonIsClickableOnlyWhileItsPriceIsAffordable) {
    player().gold = 99;  // a WHITE piece at level 0 costs 100 gold and 2 rubies
    openUpgrade();
    EXPECT_FALSE(button("Canvas/Upgrade/ARMOR/Gold").interactable);
    EXPECT_TRUE(button("Canvas/Upgrade/ARMOR/Ruby").interactable);
    EXPECT_EQ(object("Canvas/Upgrade/ARMOR/Gold/Price").getComponent<engine::Text>()->color.r, 255);
    EXPECT_LT(object("Canvas/Upgrade/ARMOR/Gold/Price").getComponent<engine::Text>()->color.g, 200);  // red
    // press reports false for a button that is not interactable, and the unchanged gold shows that
    // no attempt took place.
    EXPECT_FALSE(press("Canvas/Upgrade/ARMOR/Gold"));
    EXPECT_EQ(player().gold, 99);

    // Makes exactly 100 gold, the price of the first step. The attempt is paid in rubies so that
    // this gold remains, and the RING panel can show that it was redrawn although ARMOR was
    // pressed.
    player().addGold(1);
    click("Canvas/Upgrade/ARMOR/Ruby");
    EXPECT_TRUE(button("Canvas/Upgrade/RING/Gold").interactable) << "every panel redraws after an attempt";
}

TEST_F(UpgradeScreenTest, LevelNineAtACertainChanceReachesTenAndTheButtonsGive) {
    auto& armor = worn("ARMOR-KAIRO-WHITE|1");
    armor.level = 9;
    // A chance of 100 takes the luck out of the last step, from level 9 to 10.
    table(0).percent[9] = 100;
    player().gold = 100000;
    openUpgrade();
    const int def = player().def;
    click("Canvas/Upgrade/ARMOR/Gold");
    EXPECT_EQ(armor.level, 10);
    EXPECT_GT(player().def, def);  // a worn piece counts at once
    EXPECT_TRUE(shown("Canvas/Upgrade/ARMOR/Success"));
    // Level 10 has no next step, so prices and the new value give way to the MaxLevel sign.
    EXPECT_FALSE(shown("Canvas/Upgrade/ARMOR/Gold"));
    EXPECT_FALSE(shown("Canvas/Upgrade/ARMOR/Ruby"));
    EXPECT_FALSE(shown("Canvas/Upgrade/ARMOR/NewStat"));
    EXPECT_TRUE(shown("Canvas/Upgrade/ARMOR/MaxLevel"));
    EXPECT_EQ(missionDone("UP-ARMOR"), 1);
    step(1.5);
    EXPECT_FALSE(shown("Canvas/Upgrade/ARMOR/Success"));  // the flash goes by itself
}

TEST_F(UpgradeScreenTest, AFailedAttemptIsPaidShowsTheFailStampAndCountsNothing) {
    table(0).percent[0] = -1;  // below every roll: a sure failure
    openUpgrade();
    const int gold = player().gold;
    for (const char* method : {"Gold", "Ruby"}) {
        click(std::string("Canvas/Upgrade/ARMOR/") + method);
        EXPECT_TRUE(shown("Canvas/Upgrade/ARMOR/Fail")) << method;
        // Lets the first stamp disappear before the next attempt; otherwise the Ruby round could
        // pass on the stamp left by Gold.
        step(1.5);
    }
    // Two attempts failed, but gold falls by one price: the second was paid in rubies, and the
    // level stayed at 0 in between.
    EXPECT_EQ(player().gold, gold - table(0).gold[0]);
    EXPECT_EQ(worn("ARMOR-KAIRO-WHITE|1").level, 0);
    EXPECT_EQ(missionDone("UP-ARMOR"), 0);
}

TEST_F(UpgradeScreenTest, RingsCountNoProgressAndAPieceWithoutAGoldPriceHasNoGoldButton) {
    table(0).percent[0] = 100;
    openUpgrade();
    click("Canvas/Upgrade/RING/Gold");
    EXPECT_EQ(worn("RING-KAIRO-WHITE|2").level, 1);
    // The ring did gain a level, so the zeros show that RING feeds none of these four missions.
    for (const char* code : {"UP-ARMOR", "UP-SHOE", "UP-GLOVER", "UP-PANTS"})
        EXPECT_EQ(missionDone(code), 0) << code;

    // A price of -1 marks a step that cannot be bought with gold. Index 1 is used because the ring
    // has just reached level 1, and reopening draws the panel from the changed table.
    table(0).gold[1] = -1;
    click("Canvas/Upgrade/TitleBar/Back");
    openUpgrade();
    EXPECT_FALSE(shown("Canvas/Upgrade/RING/Gold"));
    EXPECT_TRUE(shown("Canvas/Upgrade/RING/Ruby"));
}

TEST_F(UpgradeScreenTest, TheInventoryBelowShowsTheNewLevelOnTheWayBack) {
    openInventory();
    click("Canvas/Inventory/Hero/Upgrade");
    click("Canvas/Upgrade/ARMOR/Gold");  // a certain first level
    click("Canvas/Upgrade/TitleBar/Back");
    // Nothing reopens the inventory here: Back uncovers it, and both the grid cell and the worn
    // slot must already show the new level.
    EXPECT_EQ(text("Canvas/Inventory/Equipment/Cell0/Count"), "+1");
    EXPECT_EQ(text("Canvas/Inventory/Hero/ARMOR/Count"), "+1");
}

TEST_F(UpgradeScreenTest, AnEmptySlotShowsNoPricesAndNoButtons) {
    player().UnEquippItem(game::MainItemType::SHOE);
    openUpgrade();
    EXPECT_TRUE(shown("Canvas/Upgrade/SHOE/Empty"));
    EXPECT_FALSE(shown("Canvas/Upgrade/SHOE/Icon"));
    EXPECT_FALSE(shown("Canvas/Upgrade/SHOE/Gold"));
    EXPECT_FALSE(shown("Canvas/Upgrade/SHOE/Ruby"));
    // The button is hidden, but its label can still be read and holds a placeholder instead of an
    // old price.
    EXPECT_EQ(text("Canvas/Upgrade/SHOE/Gold/Price"), "---");
}

TEST_F(UpgradeScreenTest, TheResultsUpgradeShortcutLandsOnTheUpgradeScreen) {
    // The request is used up by the menu, which opens the upgrade screen and clears the flag.
    game::DataHolder::selection().showUpgradeItem = true;
    openMenu();
    EXPECT_TRUE(shown("Canvas/Upgrade"));
    EXPECT_FALSE(game::DataHolder::selection().showUpgradeItem);
}

}  // namespace
