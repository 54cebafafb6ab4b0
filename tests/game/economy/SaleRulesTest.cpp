// What a sale pays, checked against the item catalogue's own figures: the
// sell value of every piece and scroll, and of every material and key times
// the amount sold, all kept by the save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/player/PlayerData.h"
#include "tests/game/DesignerData.h"
#include "tests/game/GameFixture.h"

namespace {

using game::ItemFactory;

class SaleRulesTest : public GameFixture {
  protected:
    game::Inventory& inv() { return *data().inventory; }
    int gold() { return data().playerData->gold; }
    static int sellValue(const nlohmann::json& entry) { return entry.at("sellValue"); }

    /// Sells a stack of 12 of `entry` in two parts, 5 then 7: each part pays
    /// its units, and the stack goes with its last unit.
    template <class Stack>
    void sellInTwoParts(const nlohmann::json& entry, Stack (*make)(const std::string&, int),
                        Stack (*sale)(const std::string&, const std::string&, int),
                        std::vector<Stack>& stacks) {
        const std::string code = entry.at("code");
        inv().pickUpAItem(make(code, 12));
        const std::string key = stacks.back().key;
        for (int sold : {5, 7}) {
            const int before = gold();
            inv().sellAItem(sale(key, code, sold));
            EXPECT_EQ(gold(), before + sold * sellValue(entry)) << code << " x" << sold;
        }
        EXPECT_TRUE(stacks.empty()) << code;
    }
};

TEST_F(SaleRulesTest, EveryPieceAndScrollSellsWholeForItsCatalogueValue) {
    const auto catalogue = designerData("items/MainItemsDefine.json");
    for (const auto& entry : catalogue.at("mainItem")) {
        const std::string code = entry.at("code");
        inv().pickUpAItem(ItemFactory::makeAMainItem(code));
        const game::MainItemInven piece = inv().mainItems.back();
        const int before = gold();
        inv().sellAItem(piece);
        EXPECT_EQ(gold(), before + sellValue(entry)) << code;
        EXPECT_EQ(inv().getMainItemByKey(piece.key), nullptr) << code;
    }
    for (const auto& entry : catalogue.at("scrollItems")) {
        const std::string code = entry.at("code");
        inv().pickUpAItem(ItemFactory::makeAScrollItem(code));
        const game::ScrollItemInven scroll = inv().scrollItems.back();
        const int before = gold();
        inv().sellAItem(scroll);
        EXPECT_EQ(gold(), before + sellValue(entry)) << code;
        EXPECT_TRUE(inv().scrollItems.empty()) << code;
    }
}

TEST_F(SaleRulesTest, MaterialsAndKeysSellPerUnitSold) {
    const auto catalogue = designerData("items/MainItemsDefine.json");
    for (const auto& entry : catalogue.at("resourceItem"))
        sellInTwoParts(entry, &ItemFactory::makeAResItem, &ItemFactory::makeASellRes, inv().resourceItems);
    for (const auto& entry : catalogue.at("attritionItems"))
        sellInTwoParts(entry, &ItemFactory::makeAAttrItem, &ItemFactory::makeASellAtt, inv().attritionItems);
}

TEST_F(SaleRulesTest, TheSaveKeepsWhatASalePaidAndTook) {
    inv().pickUpAItem(ItemFactory::makeAMainItem("ARMOR-KAIRO-GREEN"));
    inv().pickUpAItem(ItemFactory::makeAScrollItem("ARMOR-KAIRO-GREEN-SCROLL"));
    inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 12));
    inv().pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 5));
    const game::MainItemInven piece = inv().mainItems.back();
    inv().sellAItem(piece);
    inv().sellAItem(inv().scrollItems.back());
    inv().sellAItem(ItemFactory::makeASellRes(inv().resourceItems[0].key, "VAI-THO", 5));
    inv().sellAItem(ItemFactory::makeASellAtt(inv().attritionItems[0].key, "SILVER-KEY", 2));
    const int paid = gold();

    restart();
    EXPECT_EQ(gold(), paid);
    EXPECT_EQ(inv().getMainItemByKey(piece.key), nullptr);
    EXPECT_TRUE(inv().scrollItems.empty());
    EXPECT_EQ(inv().getAllResByCode("VAI-THO"), 7);
    EXPECT_EQ(inv().getAllAttrByCode("SILVER-KEY"), 3);
}

}  // namespace
