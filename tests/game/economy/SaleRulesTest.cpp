// What a sale pays, checked against the item catalogue's own figures: the
// sell value of every piece and scroll, and of every material and key times
// the amount sold, all kept by the save.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/economy/InventoryTrade.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/player/PlayerData.h"
#include "game/session/GameSession.h"
#include "tests/game/DesignerData.h"
#include "tests/game/GameFixture.h"

namespace {

using game::ItemFactory;

// Sales go through the session's trade object and are judged by the change in the player's gold.
// The accessors look their object up on each call, so they can still be used after restart().
class SaleRulesTest : public GameFixture {
  protected:
    game::Inventory& inv() { return *data().inventory; }
    game::InventoryTrade& trade() { return game::GameSession::current().inventoryTrade(); }
    int gold() { return data().playerData->gold; }
    // at() throws when the entry has no such field, so a gap in the catalogue fails the test and
    // does not count as 0.
    static int sellValue(const nlohmann::json& entry) { return entry.at("sellValue"); }

    /// Sells a stack of 12 of `entry` in two parts, 5 then 7: each part pays
    /// its units, and the stack goes with its last unit.
    template <class Stack>
    void sellInTwoParts(const nlohmann::json& entry, Stack (*make)(const std::string&, int),
                        Stack (*sale)(const std::string&, const std::string&, int),
                        std::vector<Stack>& stacks) {
        const std::string code = entry.at("code");
        inv().pickUpAItem(make(code, 12));
        // A sale names its stack by key. The stack just picked up is taken to be the last in the
        // list, which holds because the previous entry's stack was sold out first.
        const std::string key = stacks.back().key;
        for (int sold : {5, 7}) {
            // Read before each part, so both payments are checked separately. At a sell value of
            // 10, for example, they would be 50 and then 70.
            const int before = gold();
            trade().sell(sale(key, code, sold));
            EXPECT_EQ(gold(), before + sold * sellValue(entry)) << code << " x" << sold;
        }
        // Looks at the whole list, so no other stack of this sort may be held when the helper
        // starts.
        EXPECT_TRUE(stacks.empty()) << code;
    }
};

TEST_F(SaleRulesTest, EveryPieceAndScrollSellsWholeForItsCatalogueValue) {
    const auto catalogue = designerData("items/MainItemsDefine.json");
    for (const auto& entry : catalogue.at("mainItem")) {
        const std::string code = entry.at("code");
        inv().pickUpAItem(ItemFactory::makeAMainItem(code));
        // A copy, because the sale takes the piece out of the vector and a reference to it would
        // no longer be valid when the key is looked up below.
        const game::MainItemInven piece = inv().mainItems.back();
        const int before = gold();
        trade().sell(piece);
        EXPECT_EQ(gold(), before + sellValue(entry)) << code;
        EXPECT_EQ(inv().getMainItemByKey(piece.key), nullptr) << code;
    }
    for (const auto& entry : catalogue.at("scrollItems")) {
        const std::string code = entry.at("code");
        inv().pickUpAItem(ItemFactory::makeAScrollItem(code));
        const game::ScrollItemInven scroll = inv().scrollItems.back();
        const int before = gold();
        trade().sell(scroll);
        EXPECT_EQ(gold(), before + sellValue(entry)) << code;
        // The list has to be empty again before the next scroll is picked up.
        EXPECT_TRUE(inv().scrollItems.empty()) << code;
    }
}

TEST_F(SaleRulesTest, MaterialsAndKeysSellPerUnitSold) {
    const auto catalogue = designerData("items/MainItemsDefine.json");
    // Materials and keys differ only in the two factory functions and the list they live in, so
    // both run through the same helper.
    for (const auto& entry : catalogue.at("resourceItem"))
        sellInTwoParts(entry, &ItemFactory::makeAResItem, &ItemFactory::makeASellRes, inv().resourceItems);
    for (const auto& entry : catalogue.at("attritionItems"))
        sellInTwoParts(entry, &ItemFactory::makeAAttrItem, &ItemFactory::makeASellAtt, inv().attritionItems);
}

TEST_F(SaleRulesTest, EachSaleIsSavedAtOnce) {
    // The lambdas call inv() and trade() each time they run, so held can count first in the old
    // run and then in the restarted one.
    struct Case {
        const char* what;
        std::function<void()> sell;  // picks up and sells part or all
        std::function<int()> held;   // what is left of it
    };
    const Case cases[] = {
        {"a piece",
         [&] {
             inv().pickUpAItem(ItemFactory::makeAMainItem("ARMOR-KAIRO-GREEN"));
             // Passes a temporary copy, so the sale does not work on a reference into the list it
             // changes.
             trade().sell(game::MainItemInven(inv().mainItems.back()));
         },
         [&] { return static_cast<int>(inv().mainItems.size()); }},
        {"a scroll",
         [&] {
             inv().pickUpAItem(ItemFactory::makeAScrollItem("ARMOR-KAIRO-GREEN-SCROLL"));
             trade().sell(game::ScrollItemInven(inv().scrollItems.back()));
         },
         [&] { return static_cast<int>(inv().scrollItems.size()); }},
        {"materials",
         [&] {
             // Selling 5 of 12 leaves 7, so a stack that is only partly sold must also be stored
             // at its new size.
             inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 12));
             trade().sell(ItemFactory::makeASellRes(inv().resourceItems[0].key, "VAI-THO", 5));
         },
         [&] { return inv().getAllResByCode("VAI-THO"); }},
        {"keys",
         [&] {
             // The same for keys: 5 picked up and 2 sold leaves 3.
             inv().pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 5));
             trade().sell(ItemFactory::makeASellAtt(inv().attritionItems[0].key, "SILVER-KEY", 2));
         },
         [&] { return inv().getAllAttrByCode("SILVER-KEY"); }},
    };
    for (const Case& c : cases) {
        c.sell();
        // Taken before the restart and compared after it. Nothing here asks for a save in between,
        // so the figures agree only if the sale stored both the gold and the stock.
        const int paid = gold(), left = c.held();
        restart();
        EXPECT_EQ(gold(), paid) << c.what;
        EXPECT_EQ(c.held(), left) << c.what;
    }
}

}  // namespace
