// What a craft costs and yields, checked against the designer tables: the
// price of the scroll's rarity in the currency chosen (and nothing of the
// other), exactly the recipe's materials, the scroll, and the product at
// level 0 in the inventory, as the save keeps it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/menus/craft/CrafItem.h"
#include "tests/game/DesignerData.h"
#include "tests/game/menus/ItemScreensFixture.h"

namespace {

using game::ItemFactory;

class CraftRulesTest : public ItemScreensFixture {
  protected:
    /// One scroll of each rarity the catalogue has, the first it lists.
    static std::vector<nlohmann::json> oneScrollPerRarity() {
        std::map<int, nlohmann::json> byRarity;
        const auto catalogue = designerData("items/MainItemsDefine.json");
        for (const auto& scroll : catalogue.at("scrollItems"))
            byRarity.try_emplace(scroll.at("color").get<int>(), scroll);
        std::vector<nlohmann::json> scrolls;
        for (const auto& [rarity, scroll] : byRarity) scrolls.push_back(scroll);
        return scrolls;
    }
    /// Crafts `scroll` with its materials and one more of each, paying by
    /// the button of `currency` ("Gold" or "Ruby"), and lets the craft end.
    void craft(const nlohmann::json& scroll, const std::string& currency) {
        inv().pickUpAItem(ItemFactory::makeAScrollItem(scroll.at("code").get<std::string>()));
        for (const auto& need : scroll.at("costRes"))
            inv().pickUpAItem(ItemFactory::makeAResItem(need.at("code").get<std::string>(),
                                                        need.at("cost").get<int>() + 1));
        game::CrafItem::Instance()->onClickToAScroll(&inv().scrollItems.back());
        click("Canvas/Craft/Panel/Prices/" + currency);
        step(2);
        click("Canvas/Craft/GetItem/Ok");
    }
};

TEST_F(CraftRulesTest, EachRarityCostsItsPriceTheRecipeAndTheScrollAndYieldsItsProduct) {
    const auto tables = designerData("items/NItemDefine.json");
    openInventory();
    click("Canvas/Inventory/Hero/Craft");
    std::vector<std::string> products;
    for (const auto& scroll : oneScrollPerRarity()) {
        const int rarity = scroll.at("color");
        for (const std::string currency : {"Gold", "Ruby"}) {
            SCOPED_TRACE(scroll.at("code").get<std::string>() + " by " + currency);
            const int goldPrice = tables.at("goldCostToCraft").at(rarity);
            const int rubyPrice = tables.at("rubyCostToCraft").at(rarity);
            player().gold = goldPrice + 7;
            player().ruby = rubyPrice + 3;
            const size_t pieces = inv().mainItems.size();

            craft(scroll, currency);
            EXPECT_EQ(player().gold, currency == "Gold" ? 7 : goldPrice + 7);
            EXPECT_EQ(player().ruby, currency == "Ruby" ? 3 : rubyPrice + 3);
            for (const auto& need : scroll.at("costRes"))
                EXPECT_EQ(inv().getAllResByCode(need.at("code")), 1) << need.at("code");
            EXPECT_TRUE(inv().scrollItems.empty());
            ASSERT_EQ(inv().mainItems.size(), pieces + 1);
            EXPECT_EQ(inv().mainItems.back().code, scroll.at("codeProduct"));
            EXPECT_EQ(inv().mainItems.back().level, 0);
            products.push_back(inv().mainItems.back().key);
            // The leftovers go: the next case counts from none.
            inv().minusResourceItem("", inv().getAllResByCode(""));
            inv().clearResList();
        }
    }
    restart();
    for (const auto& key : products) EXPECT_NE(inv().getMainItemByKey(key), nullptr) << key;
}

}  // namespace
