/*
 * Covers what a shop offer gives once it is obtained: rubies, items, bonuses, price points,
 * mission progress and the no-ads property. Tests adjust entries of the loaded ShopDefine where
 * they need known numbers, call obtain() with an offer's id and compare the player, inventory and
 * store with values read before. The first-time bonus depends on a stored "bought" flag per offer,
 * so it carries over a restart. A delivery from the local store pays in the same way and also
 * raises offerObtained.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "game/data/GameError.h"
#include "game/economy/ShopObtain.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"
#include "game/services/property/PropertyManager.h"
#include "game/services/purchase/LocalStoreService.h"
#include "game/session/GameSession.h"
#include "game/shop/ShopDefine.h"
#include "tests/game/GameFixture.h"

namespace {

using game::Shop::EProductType;
using game::Shop::ShopDefine;
using Key = game::Services::Property::IPropertyService::Key;

class ShopObtainTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        leaveMenu();
    }
    game::ShopObtain& obtain() { return game().session().shopObtain(); }
    ShopDefine& shop() { return *data().shopDefine; }
    game::PlayerData& player() { return *data().playerData; }
    game::Services::Property::IPropertyService& property() {
        return game::PropertyManager::Instance()->PropertyService();
    }
    // Returns a reference into the loaded shop, so a change to it affects the next obtain. The
    // kind must be among the gem packs, because the search result is dereferenced unchecked.
    ShopDefine::SingleItem& gem(EProductType kind) {
        return *std::find_if(shop().rubys.begin(), shop().rubys.end(),
                             [kind](const auto& offer) { return offer.productType == kind; });
    }
    int purchaserDone() { return data().missionData->getMission("PURCHASER")->done; }
    std::string refusal(auto action) {
        try {
            action();
        } catch (const game::GameError& e) {
            return e.code();
        }
        return "no refusal";
    }
};

TEST_F(ShopObtainTest, GemPackBonusPaysOnceAndLeavesTheOtherPacksTheirs) {
    auto& pack = gem(EProductType::GemPackage4);
    // The bonus is a percentage of the pack: 500 + 500 * 100 / 100 = 1000 the first time, then a
    // plain 500, which makes 1500 in all.
    pack.item.number = 500;
    pack.firstTimeBonus = 100;
    const int start = player().ruby;
    obtain().obtain("GemPackage4");
    EXPECT_EQ(player().ruby, start + 1000);
    EXPECT_EQ(store().getInt("boughtGemPackage4"), 1);
    obtain().obtain("GemPackage4");
    EXPECT_EQ(player().ruby, start + 1500);

    const auto& other = gem(EProductType::GemPackage5);
    // Buying one pack must neither use up another's bonus nor write its flag.
    EXPECT_TRUE(obtain().firstTime(other));
    EXPECT_FALSE(store().hasKey("boughtGemPackage5"));
    obtain().obtain("GemPackage5");
    // Multiplies before dividing, as whole numbers; dividing first would lose any bonus below 100
    // %.
    EXPECT_EQ(player().ruby,
              start + 1500 + other.item.number + other.item.number * other.firstTimeBonus / 100);
}

TEST_F(ShopObtainTest, ItemOfferGivesItsBonusOnceAndSetsItsOwnFlag) {
    const auto& keys = *std::find_if(shop().items.begin(), shop().items.end(),
                                     [](const auto& offer) { return offer.code == "GoldenKey5"; });
    // The counts below rest on this shipped figure: 5 + 5 * 20 / 100 = 6 keys the first time and 5
    // the second, together 11.
    ASSERT_EQ(keys.firstTimeBonus, 20);
    const int held = data().inventory->getAllAttrByCode("GOLDEN-KEY");
    obtain().obtain("GoldenKey5");
    EXPECT_EQ(data().inventory->getAllAttrByCode("GOLDEN-KEY"), held + 6);  // 5 and 20 %
    EXPECT_EQ(store().getInt("boughtGoldenKey5"), 1);
    obtain().obtain("GoldenKey5");
    EXPECT_EQ(data().inventory->getAllAttrByCode("GOLDEN-KEY"), held + 11);
}

TEST_F(ShopObtainTest, BoughtFlagsKeptByAnEarlierRunDecideTheFirstTimeBonus) {
    struct Case {
        std::optional<int> stored;  // under "boughtGemPackage4" and "boughtGoldenKey5"
        bool firstTime;
    };
    // A missing flag and a stored 0 both mean never bought; 1 and 2 both mean bought. In a failure
    // message -1 stands for the missing flag.
    const Case cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        for (const char* key : {"boughtGemPackage4", "boughtGoldenKey5"}) {
            if (c.stored)
                store().setInt(key, *c.stored);
            else
                store().deleteKey(key);
        }
        // The flags are written first and the game restarted afterwards, so the new run finds them
        // as if an earlier one had left them.
        restart();
        leaveMenu();
        // Looked up again in every round, because the shop data belongs to the run that restart()
        // has just begun.
        const auto& keys = *std::find_if(shop().items.begin(), shop().items.end(),
                                         [](const auto& offer) { return offer.code == "GoldenKey5"; });
        EXPECT_EQ(obtain().firstTime(gem(EProductType::GemPackage4)), c.firstTime) << c.stored.value_or(-1);
        EXPECT_EQ(obtain().firstTime(keys), c.firstTime) << c.stored.value_or(-1);
    }
}

TEST_F(ShopObtainTest, PackageGivesEveryItem) {
    const ShopDefine::Package& pack = *shop().getPackage(EProductType::DiamondPackage);
    const int ruby = player().ruby;
    const int keys = data().inventory->getAllAttrByCode("DIAMOND-KEY");
    obtain().obtain("DiamondPackage");
    // Checked before both entries are read by index; the first gives rubies and the second diamond
    // keys.
    ASSERT_EQ(pack.items.size(), 2u);
    EXPECT_EQ(player().ruby, ruby + pack.items[0].number);
    EXPECT_EQ(data().inventory->getAllAttrByCode("DIAMOND-KEY"), keys + pack.items[1].number);
}

TEST_F(ShopObtainTest, EveryObtainCountsItsPricePointsAndOnePurchase) {
    struct Case {
        std::string id;
        float points;  // the discount price while discounted
    };
    const auto& starter = *shop().getPackage(EProductType::StarterPackage);
    // The expected points use the discount price, which counts only while the discount is on.
    ASSERT_TRUE(starter.isDiscount);
    const Case cases[] = {{"StarterPackage", static_cast<float>(starter.discountPrice)},
                          {"GemPackage2", static_cast<float>(gem(EProductType::GemPackage2).price)},
                          {"Skip20", 2}};
    // Room to count every purchase (the shipped mission completes at one).
    for (auto& mission : data().missionDefine->missions)
        if (mission.code == "PURCHASER") mission.number = 10;
    for (const auto& c : cases) {
        // Both values are read anew for each case, so the three purchases are judged one by one
        // while the totals keep growing.
        const float before = player().totalIAPPurchared;
        const int purchases = purchaserDone();
        obtain().obtain(c.id);
        EXPECT_EQ(player().totalIAPPurchared, before + c.points) << c.id;
        EXPECT_EQ(purchaserDone(), purchases + 1) << c.id;
    }
}

TEST_F(ShopObtainTest, OnlyTheNoAdsPacksRemoveTheAdsAndEndTheStarterOffer) {
    for (const char* id : {"NoAds", "StarterPackageAndNoAds"}) {
        // Both properties are set again in each round, because the previous no-ads pack has
        // switched the one on and removed the other.
        property().Set(Key::NoAdsBool, false);
        property().Set(Key::EndDiscountStarterPackageWithNoAdsDateTime,
                       engine::DateTime::fromCivil(2026, 12, 21));
        // A plain gem pack goes first as a control: it must leave the ads on, so the change below
        // is due to the no-ads pack.
        obtain().obtain("GemPackage1");
        EXPECT_FALSE(property().GetBool(Key::NoAdsBool));
        obtain().obtain(id);
        EXPECT_TRUE(property().GetBool(Key::NoAdsBool)) << id;
        EXPECT_FALSE(property().HasKey(Key::EndDiscountStarterPackageWithNoAdsDateTime)) << id;
    }
}

TEST_F(ShopObtainTest, AnIdNoMoneyOfferHasGivesNothing) {
    const auto before = player().toJson();
    // The empty id is refused with the same code as an unknown one.
    for (const char* id : {"Energy30", "NoBilling", "", "GemPackage7"})
        EXPECT_EQ(refusal([&] { obtain().obtain(id); }), "NOT_EXIST") << id;
    EXPECT_EQ(player().toJson(), before);
    EXPECT_EQ(purchaserDone(), 0);
}

TEST_F(ShopObtainTest, TheLocalStoreSellsNothingAndPaysWhatItDelivers) {
    // The lookup gives a pointer, so it is checked before deliver is called on it.
    auto* store = game().engine().service<game::Services::Purchase::LocalStoreService>();
    ASSERT_NE(store, nullptr);
    const int ruby = player().ruby;
    // Asking to buy returns false and leaves the rubies alone; only the delivery further down
    // pays.
    EXPECT_FALSE(game().session().services().purchases.Buy("GemPackage1"));
    EXPECT_EQ(player().ruby, ruby);
    int raised = 0;
    // Counts the events and checks which offer each one carries.
    auto heard = obtain().offerObtained.add([&](const ShopDefine::IapBuyData& offer) {
        EXPECT_EQ(offer.productType, EProductType::GemPackage1);
        ++raised;
    });
    store->deliver("GemPackage1");
    // The sum has no bonus term, although this is a first purchase, so it holds only while the
    // shipped GemPackage1 has a bonus that adds nothing.
    EXPECT_EQ(player().ruby, ruby + gem(EProductType::GemPackage1).item.number);
    EXPECT_EQ(raised, 1);
    store->deliver("NoSuchOffer");  // logged, nothing paid
    EXPECT_EQ(raised, 1);
}

TEST_F(ShopObtainTest, AnOfferIsNotSoldWithoutRoomForWhatItGives) {
    auto& inventory = *data().inventory;
    // Sets the number of open slots to the number of pieces held, which leaves no free one without
    // filling the inventory.
    inventory.currentOpenSlotMainItem = static_cast<int>(inventory.mainItems.size());
    ASSERT_EQ(inventory.getFreeSlotMain(), 0);
    EXPECT_EQ(refusal([&] { obtain().requireRoom("RichPackage"); }), "OUT_OF_SLOT");  // a ring
    // Rubies take no slot, and materials use slots of their own, so both still pass until the
    // resource slots are closed as well.
    EXPECT_EQ(refusal([&] { obtain().requireRoom("GemPackage1"); }), "no refusal");
    EXPECT_EQ(refusal([&] { obtain().requireRoom("Material100"); }), "no refusal");
    inventory.currentOpenSlotResource = 0;
    EXPECT_EQ(refusal([&] { obtain().requireRoom("Material100"); }), "OUT_OF_SLOT");
    EXPECT_EQ(refusal([&] { obtain().requireRoom("Energy30"); }), "NOT_EXIST");
}

TEST_F(ShopObtainTest, StaminaCostsRubiesAndGivesItsBonus) {
    // A reference into the loaded shop, so the figures set here are the ones buyStamina uses.
    auto& offer = shop().staminas[0];
    offer.item.number = 50;
    offer.bonusValue = 20;
    offer.price = 30;
    player().ruby = 100;
    const int energy = player().energy;
    obtain().buyStamina(0);
    // 50 + 50 * 20 / 100 = 60 energy for 30 of the 100 rubies.
    EXPECT_EQ(player().energy, energy + 60);
    EXPECT_EQ(player().ruby, 70);

    offer.isDiscount = true;
    // The lower price now applies, 70 - 10 = 60. The energy bonus is paid again, as it is not tied
    // to the first purchase.
    offer.discountPrice = 10;
    obtain().buyStamina(0);
    EXPECT_EQ(player().ruby, 60);

    // One ruby short of the discount price. The energy stays at the two earlier gains of 60, and
    // the rubies stay at 9.
    player().ruby = 9;
    EXPECT_EQ(refusal([&] { obtain().buyStamina(0); }), "NOT_ENOUGHT_RUBY");
    EXPECT_EQ(player().energy, energy + 120);
    EXPECT_EQ(player().ruby, 9);
    EXPECT_EQ(refusal([&] { obtain().buyStamina(3); }), "NOT_EXIST");
}

}  // namespace
