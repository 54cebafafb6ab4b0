/*
 * Checks the craft screen by pressing its buttons by path and reading back both the labels and the
 * player's data. A test gives scrolls and materials, opens the screen from the inventory and
 * presses a price. That press either refuses and takes nothing, or takes the price, the scroll and
 * the materials and adds the piece before the animation plays. Ok on the new piece's popup then
 * frees the button and redraws the list, so playCraftAnimation() has to run before Ok is pressed.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VisibleRect.h"
#include "game/items/Inventory.h"
#include "game/items/NItemDefine.h"
#include "game/menus/craft/CrafItem.h"
#include "game/player/PlayerData.h"
#include "game/rewards/MissionData.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/menus/ItemScreensFixture.h"

namespace {

using game::ItemFactory;

constexpr const char* scrollCode = "ARMOR-KAIRO-GREEN-SCROLL";  // 5 LONG-VU and 10 VAI-THO

class CraftScreenTest : public ItemScreensFixture {
  protected:
    void giveScroll() { inv().pickUpAItem(ItemFactory::makeAScrollItem(scrollCode)); }
    void giveMaterials(int feathers = 5, int cloth = 10) {
        if (feathers > 0) inv().pickUpAItem(ItemFactory::makeAResItem("LONG-VU", feathers));
        if (cloth > 0) inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", cloth));
    }
    void openCraft() {
        openInventory();
        click("Canvas/Inventory/Hero/Craft");
    }
    int goldPrice() { return data().nItemDefine->goldCostToCraft.at(1); }  // a GREEN scroll
    int crafted() { return data().missionData->getMission("CRAFT")->done; }
    game::CrafItem& panel() { return *game::CrafItem::Instance(); }
    /// The lights, the "Craft" animation and the new piece on show.
    void playCraftAnimation() { step(2); }
};

TEST_F(CraftScreenTest, RowsShowWhatIsOwnedInRedUntilThereIsEnough) {
    giveScroll();
    giveMaterials(3, 12);
    openCraft();
    EXPECT_EQ(text("Canvas/Craft/Panel/ProductName"), "Sturdy Kairo Armor");
    EXPECT_EQ(text("Canvas/Craft/Panel/Row1Name"), "Feather");
    EXPECT_EQ(text("Canvas/Craft/Panel/Row1Number"), "<color=red>3</color>/5");
    EXPECT_EQ(text("Canvas/Craft/Panel/Row2Number"), "<color=#28FF00FF>12</color>/10");
    EXPECT_FALSE(shown("Canvas/Craft/Panel/Row3Name"));  // a two-material recipe
    EXPECT_EQ(text("Canvas/Craft/Panel/Prices/Gold/Price"), std::to_string(goldPrice()));
}

// Three refusals in a row, each reached by curing the one before: 3 of 5 feathers, then no rubies,
// then no free equipment slot.
TEST_F(CraftScreenTest, ARefusedCraftTakesNothingAndSaysWhy) {
    giveScroll();
    giveMaterials(3, 10);
    openCraft();
    const int gold = player().gold;
    click("Canvas/Craft/Panel/Prices/Gold");
    EXPECT_TRUE(shown("Canvas/Craft/NotEnoughMaterial"));
    EXPECT_EQ(player().gold, gold);  // the materials are checked before the price is taken
    click("Canvas/Craft/NotEnoughMaterial/Ok");

    // 3 + 2 feathers complete the recipe and the 0 adds no cloth, so now it is the ruby price that
    // cannot be met.
    giveMaterials(2, 0);
    player().ruby = 0;
    click("Canvas/Craft/Panel/Prices/Ruby");
    EXPECT_TRUE(shown("Canvas/Craft/NotEnoughRuby"));
    EXPECT_EQ(
        text("Canvas/Craft/NotEnoughRuby/Panel/Text"),
        "You need " + std::to_string(data().nItemDefine->rubyCostToCraft.at(1)) + " rubies to craft this.");
    EXPECT_EQ(inv().getAllResByCode("LONG-VU"), 5);
    click("Canvas/Craft/NotEnoughRuby/Ok");

    while (inv().getFreeSlotMain() > 0) inv().pickUpAItem(ItemFactory::makeAMainItem("RING-KAIRO-WHITE"));
    // The rings above have filled the equipment slots. Gold is used because the rubies are still
    // 0, which would refuse the craft for another reason.
    click("Canvas/Craft/Panel/Prices/Gold");
    EXPECT_TRUE(shown("Canvas/OutOfSlot"));
    EXPECT_EQ(player().gold, gold);
    EXPECT_EQ(inv().scrollItems.size(), 1u);
    EXPECT_EQ(inv().getAllResByCode("VAI-THO"), 10);
    EXPECT_EQ(crafted(), 0);
}

TEST_F(CraftScreenTest, CraftingTheLastScrollWithExactlyItsMaterialsLeavesNothingBehind) {
    giveScroll();
    giveMaterials();
    int listRedraws = 0, inventoryRedraws = 0;
    // Added after the items are given, so the count of 1 below means that opening the screens
    // announces nothing and the craft announces itself once.
    const engine::Connection inventoryListener =
        game::InventoryManager::onRefresh().add([&](const game::NItem*) { ++inventoryRedraws; });
    openCraft();
    const engine::Connection listListener = panel().onRefresh.add([&] { ++listRedraws; });
    const int gold = player().gold;
    click("Canvas/Craft/Panel/Prices/Gold");
    EXPECT_EQ(player().gold, gold - goldPrice());
    EXPECT_TRUE(inv().scrollItems.empty());
    EXPECT_TRUE(inv().resourceItems.empty());
    EXPECT_EQ(inv().getFreeSlotResource(), 19);
    // The save holds no emptied stack either.
    EXPECT_EQ(store().getString("Inventory", "").find("\"number\":0"), std::string::npos);
    const auto& product = inv().mainItems.back();
    // The starter pieces hold numbers 1 to 6, so the crafted one gets 7.
    EXPECT_EQ(product.key, "ARMOR-KAIRO-GREEN|7");
    EXPECT_EQ(product.level, 0);
    EXPECT_EQ(crafted(), 1);
    EXPECT_EQ(inventoryRedraws, 1);

    // The button is idle while the craft plays.
    giveScroll();
    // With a full recipe on hand and the new scroll selected, it is the craft in progress that
    // refuses the next press.
    giveMaterials();
    panel().onClickToAScroll(&inv().scrollItems.back());
    click("Canvas/Craft/Panel/Prices/Gold");
    EXPECT_EQ(panel().refusal, "BUSY");
    EXPECT_EQ(inv().scrollItems.size(), 1u);
    inv().scrollItems.clear();  // back to the last scroll gone

    playCraftAnimation();
    ASSERT_TRUE(shown("Canvas/Craft/GetItem"));
    EXPECT_EQ(text("Canvas/Craft/GetItem/Panel/Name"), "Sturdy Kairo Armor");
    EXPECT_EQ(listRedraws, 0);
    click("Canvas/Craft/GetItem/Ok");
    EXPECT_FALSE(panel().blockCraft);
    EXPECT_EQ(listRedraws, 1);
    EXPECT_TRUE(shown("Canvas/Craft/Panel/Empty"));  // no scroll left to select
    EXPECT_FALSE(shown("Canvas/Craft/Panel/Prices"));
    EXPECT_FALSE(shown("Canvas/Craft/List/Cells/Content/Cell0"));
}

TEST_F(CraftScreenTest, TheListSelectsTheFirstScrollAndATapSelectsAnother) {
    giveScroll();
    inv().pickUpAItem(ItemFactory::makeAScrollItem("RING-KAIRO-BLUE-SCROLL"));
    giveMaterials();
    openCraft();
    EXPECT_EQ(panel().currentScroll, std::string(scrollCode) + "|1");
    click("Canvas/Craft/List/Cells/Content/Cell1");
    EXPECT_EQ(panel().currentScroll, "RING-KAIRO-BLUE-SCROLL|2");
    click("Canvas/Craft/List/Tabs/Materials");
    EXPECT_EQ(text("Canvas/Craft/List/Cells/Content/Cell1/Count"), "10");
    EXPECT_FALSE(press("Canvas/Craft/List/Cells/Content/Cell0"));  // materials are only shown
    EXPECT_FALSE(shown("Canvas/Craft/List/Cells/Content/Cell2"));
}

// More scrolls than the list's view holds: the list drags far enough to
// show the last one and no further, and says there is more while it can.
TEST_F(CraftScreenTest, ALongListDragsToItsLastScroll) {
    // 31 scrolls and two stacks would not fit the 19 slots open at the start, so the whole grid is
    // opened first.
    inv().currentOpenSlotResource = game::Inventory::gridCells;
    for (int i = 0; i < 31; ++i) giveScroll();
    giveMaterials();
    openCraft();
    const std::string cells = "Canvas/Craft/List/Cells", last = cells + "/Content/Cell30";
    auto& view = *object(cells).getComponent<engine::ScrollView>();
    const auto viewRect = *engine::visibleRect(object(cells));
    // No visible rectangle, or one clipped to a negative height, counts as 0, so a cell out of
    // view compares as a plain number.
    auto shownHeight = [&](const std::string& path) {
        const auto r = engine::visibleRect(object(path));
        return r ? std::max(r->h, 0.f) : 0.f;
    };
    EXPECT_TRUE(shown("Canvas/Craft/List/More"));
    EXPECT_EQ(shownHeight(last), 0.f);  // below the view

    view.scrollBy({0, -100000});
    const float cellHeight = object(last).getComponent<engine::RectTransform>()->rect().h;
    EXPECT_EQ(shownHeight(last), cellHeight);
    // The last row ends the dragged list.
    EXPECT_LE(viewRect.bottom() - engine::visibleRect(object(last))->bottom(), cellHeight);
    click(last);
    EXPECT_EQ(panel().currentScroll, std::string(scrollCode) + "|31");

    click("Canvas/Craft/List/Tabs/Materials");  // two stacks: nothing to drag
    EXPECT_FALSE(shown("Canvas/Craft/List/More"));
    // 1 is the top: the drag made on the scroll tab does not carry over to the short list.
    EXPECT_EQ(view.verticalNormalizedPosition(), 1.f);
}

TEST_F(CraftScreenTest, AScrollsPopupLeadsToItsRecipe) {
    giveScroll();
    inv().pickUpAItem(ItemFactory::makeAScrollItem("RING-KAIRO-BLUE-SCROLL"));
    openInventory();
    click("Canvas/Inventory/Tabs/Materials");
    // Scrolls come first on this tab, so Cell1 is the second scroll, not the one the craft screen
    // selects by itself.
    click("Canvas/Inventory/Materials/Cell1");
    clickAndSettle("Canvas/ScrollItemInfoPop/Panel/Craft");
    EXPECT_TRUE(shown("Canvas/Craft"));
    EXPECT_EQ(panel().currentScroll, "RING-KAIRO-BLUE-SCROLL|2");
}

TEST_F(CraftScreenTest, NothingIsCraftedDuringTheMenuTutorial) {
    giveScroll();
    giveMaterials();
    openCraft();
    game::TutorialManager::isTutorialing() = true;
    click("Canvas/Craft/Panel/Prices/Gold");
    // The flag outlives this test, so it is put back before the checks. A failed assertion in
    // click() returns only from click(), so this line still runs.
    game::TutorialManager::isTutorialing() = false;
    EXPECT_EQ(inv().scrollItems.size(), 1u);
    EXPECT_EQ(crafted(), 0);
}

TEST_F(CraftScreenTest, LeavingDuringTheCraftKeepsThePieceAndFreesTheButton) {
    player().gold = 5000;
    giveScroll();
    giveMaterials();
    openCraft();
    click("Canvas/Craft/Panel/Prices/Gold");
    step(0.3);  // the lights are flying
    click("Canvas/Craft/TitleBar/Back");
    // The piece was added on the press, so leaving 0.3 seconds into the animation does not lose
    // it.
    EXPECT_EQ(inv().mainItems.back().key, "ARMOR-KAIRO-GREEN|7");

    giveScroll();
    giveMaterials();
    click("Canvas/Inventory/Hero/Craft");
    EXPECT_FALSE(shown("Canvas/Craft/GetItem"));
    click("Canvas/Craft/Panel/Prices/Gold");
    // An empty refusal shows that the block of the abandoned craft is gone; a block left standing
    // would give BUSY here.
    EXPECT_EQ(panel().refusal, "");
    EXPECT_EQ(inv().mainItems.back().key, "ARMOR-KAIRO-GREEN|8");
}

}  // namespace
