/*
 * Drives the ten-offer market through the fixture's game: stocking, buying, free and paid
 * refreshes, and validation of a stored copy. SetUp calls checkInit so that there is stock to look
 * at, and the tests then act on one shared player, inventory and clock. Offers come in shuffled
 * order, so a purchase first finds its index by type with offerOf. Refusals are compared by
 * GameError code, and state that must stay put is compared as JSON text.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Clock.h"
#include "game/data/GameAssets.h"
#include "game/data/GameError.h"
#include "game/economy/MarketPurchase.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/market/BlackMarketData.h"
#include "game/player/PlayerData.h"
#include "tests/game/GameFixture.h"

namespace {

using game::Common::ItemTypeUI;

class MarketTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        market().checkInit(game().assets());
    }
    game::BlackMarketData& market() { return *game().assets().blackMarketData; }
    game::PlayerData& player() { return *data().playerData; }
    game::Inventory& inventory() { return *data().inventory; }
    // Collects its parts on each call, so a purchase made after restart() works on what data()
    // returns then and not on objects fetched earlier.
    game::MarketPurchase purchase() { return {player(), inventory(), market(), *data().mainItemsDefine}; }
    void later(double seconds) { game().engine().clock().advance(seconds); }
    // Gives the first match when a type has several offers, and -1 when it has none. Tests that
    // index itemToBuys with the result need the type to be in stock.
    int offerOf(ItemTypeUI type) {
        for (size_t i = 0; i < market().itemToBuys.size(); ++i)
            if (market().itemToBuys[i].type == type) return static_cast<int>(i);
        return -1;
    }
    // Catches GameError only; any other exception escapes and fails the test. The text for a
    // normal return differs from the codes, so an action that goes through cannot pass for a
    // refusal.
    std::string refusal(auto action) {
        try {
            action();
        } catch (const game::GameError& e) {
            return e.code();
        }
        return "no refusal";
    }
};

TEST_F(MarketTest, ARefreshMakesTenOffersInTheFixedMix) {
    struct Rule {
        int offers, number, price;
    };
    // Each entry holds the number of offers, the amount per offer and the price. The offer counts
    // add up to the stock size: 3 + 2 + 1 + 1 + 1 + 2 = 10.
    const std::map<ItemTypeUI, Rule> rules = {
        {ItemTypeUI::RES, {3, 100, 50}},    {ItemTypeUI::KEY, {2, 10, 100}},
        {ItemTypeUI::GOLD, {1, 10000, 50}}, {ItemTypeUI::SKIP, {1, 100, 50}},
        {ItemTypeUI::ENERGY, {1, 50, 40}},  {ItemTypeUI::SCROLL, {2, 1, 50}}};
    const auto& items = *data().mainItemsDefine;
    std::set<ItemTypeUI> firstKinds;
    // One draw could match by chance, so the mix is checked over twenty.
    for (int refresh = 0; refresh < 20; ++refresh) {
        market().initItem();
        ASSERT_EQ(market().itemToBuys.size(), 10u);
        // status runs parallel to itemToBuys, and a new stock starts with 0, unsold, in every
        // place.
        EXPECT_EQ(market().status, std::vector<int>(10, 0));
        std::map<ItemTypeUI, int> count;
        for (const auto& offer : market().itemToBuys) {
            ++count[offer.type];
            // Must stop the test here, because rules.at below throws for a type that is not in the
            // table.
            ASSERT_TRUE(rules.count(offer.type));
            EXPECT_EQ(offer.number, rules.at(offer.type).number);
            EXPECT_EQ(offer.price, rules.at(offer.type).price);
            // Materials are BLUE or better; keys and scrolls of any rarity.
            const auto kind = offer.type == ItemTypeUI::RES   ? game::ItemType::RES
                              : offer.type == ItemTypeUI::KEY ? game::ItemType::ATTRITION
                                                              : game::ItemType::SCROLL;
            // Gold, skip and energy offers fall through to the SCROLL kind above. Their lookup
            // result is ignored, since drawn is false for them.
            const auto* item = items.getByCode(kind, offer.code);
            const bool drawn = offer.type == ItemTypeUI::RES || offer.type == ItemTypeUI::KEY ||
                               offer.type == ItemTypeUI::SCROLL;
            if (drawn) {
                ASSERT_NE(item, nullptr) << offer.code;
                EXPECT_GE(item->color,
                          kind == game::ItemType::RES ? game::ItemColor::BLUE : game::ItemColor::WHITE);
            }
        }
        // Walks the rules, not the counts, so a type that was never offered shows up as 0 against
        // its expected number.
        for (const auto& [type, rule] : rules) EXPECT_EQ(count[type], rule.offers);
        firstKinds.insert(market().itemToBuys[0].type);
    }
    // A fixed order would leave a single kind in this set; three or more must have stood first.
    EXPECT_GT(firstKinds.size(), 2u);  // shuffled, not in the rules' order
}

TEST_F(MarketTest, AnOfferIsBoughtOnceEvenAcrossARestart) {
    const int id = offerOf(ItemTypeUI::GOLD);
    // Adding the difference sets the balance to exactly 200 whatever the player starts with. The
    // gold offer costs 50, which leaves the 150 expected below.
    player().addRuby(200 - player().ruby);
    const int gold = player().gold;
    purchase().buy(id);
    EXPECT_EQ(player().ruby, 150);
    EXPECT_EQ(player().gold, gold + 10000);
    EXPECT_EQ(refusal([&] { purchase().buy(id); }), "SOLD_OUT");
    restart();
    // With a stored market present, checkInit has to keep it. A new stock here would put an unsold
    // offer at id and the sale could be repeated.
    market().checkInit(game().assets());
    EXPECT_TRUE(market().isSold(id));
    EXPECT_EQ(refusal([&] { purchase().buy(id); }), "SOLD_OUT");
    EXPECT_EQ(player().ruby, 150);
    EXPECT_EQ(player().gold, gold + 10000);
}

TEST_F(MarketTest, ItemOffersGoToTheInventory) {
    // Enough for all three purchases: 50 for the material, 100 for the key and 50 for the scroll.
    player().addRuby(1000 - player().ruby);
    const auto& res = market().itemToBuys[static_cast<size_t>(offerOf(ItemTypeUI::RES))];
    purchase().buy(offerOf(ItemTypeUI::RES));
    EXPECT_EQ(inventory().getAllResByCode(res.code), 100);
    const auto key = market().itemToBuys[static_cast<size_t>(offerOf(ItemTypeUI::KEY))];
    // Keys are compared with the count held before, so keys the player already owns do not matter.
    // The material and scroll checks use absolute figures and rely on none being held at the
    // start.
    const int keys = inventory().getAllAttrByCode(key.code);
    purchase().buy(offerOf(ItemTypeUI::KEY));
    EXPECT_EQ(inventory().getAllAttrByCode(key.code), keys + 10);
    const auto scroll = market().itemToBuys[static_cast<size_t>(offerOf(ItemTypeUI::SCROLL))];
    purchase().buy(offerOf(ItemTypeUI::SCROLL));
    ASSERT_EQ(inventory().scrollItems.size(), 1u);
    EXPECT_EQ(inventory().scrollItems[0].code, scroll.code);
}

TEST_F(MarketTest, RefusedPurchasesChangeNothing) {
    // With 45 rubies the gold offer at 50 is 5 short, and so is the paid refresh, which also costs
    // 50.
    player().addRuby(45 - player().ruby);
    const std::string before = market().toJson() + player().toJson() + inventory().toJson();
    EXPECT_EQ(refusal([&] { purchase().buy(offerOf(ItemTypeUI::GOLD)); }), "NOT_ENOUGHT_RUBY");
    EXPECT_EQ(refusal([&] { purchase().refresh(); }), "NOT_ENOUGHT_RUBY");
    // Valid ids are 0 to 9, so 10 is the first one past the end.
    EXPECT_EQ(refusal([&] { purchase().buy(10); }), "NOT_EXIST");
    // Brings the balance to 545, so the refusals that follow can come only from the missing slots
    // and not from the price.
    player().addRuby(500);
    // With no open resource slot, a material offer and a scroll offer are both refused.
    inventory().currentOpenSlotResource = 0;
    const std::string full = market().toJson() + player().toJson() + inventory().toJson();
    EXPECT_EQ(refusal([&] { purchase().buy(offerOf(ItemTypeUI::RES)); }), "OUT_OF_SLOT");
    EXPECT_EQ(refusal([&] { purchase().buy(offerOf(ItemTypeUI::SCROLL)); }), "OUT_OF_SLOT");
    EXPECT_EQ(market().toJson() + player().toJson() + inventory().toJson(), full);
    // Shows that the compared text does react to a changed balance or slot count, so the equality
    // above means something.
    EXPECT_NE(before, full);
}

TEST_F(MarketTest, TheFreeRefreshComesEveryHourAndAPaidOneRestartsThePeriod) {
    EXPECT_EQ(game::BlackMarketData::secondsToRefresh(), 3600);
    const std::string offers = market().toJson();
    // One second short of the hour, so the stock must still be the same.
    later(3599);
    EXPECT_FALSE(market().refreshIfDue());
    EXPECT_EQ(market().toJson(), offers);
    later(61 * 60 - 3599);  // reopened 61 minutes after the refresh
    EXPECT_TRUE(market().refreshIfDue());
    EXPECT_NE(market().toJson(), offers);
    // The new period counts from the refresh itself. The 60 seconds by which it came late are not
    // taken off, which would give 3540.
    EXPECT_EQ(game::BlackMarketData::secondsToRefresh(), 3600);

    // Leaves 60 seconds of the period, so the paid refresh comes just before the free one.
    later(59 * 60);
    player().addRuby(100 - player().ruby);
    purchase().refresh();
    EXPECT_EQ(player().ruby, 50);
    EXPECT_EQ(game::BlackMarketData::secondsToRefresh(), 3600);
    // This is 60 seconds past the moment the old period would have ended. A refresh now would mean
    // that the paid one had not restarted the count.
    later(120);
    EXPECT_FALSE(market().refreshIfDue());
}

TEST_F(MarketTest, AClockSetBackNeverRefreshesEarly) {
    later(1800);
    // Moving the clock must not shorten the wait: the countdown reads a full hour, and 3599
    // seconds later nothing is due yet.
    game().engine().clock().set(engine::DateTime::fromCivil(2026, 12, 20, 9, 0, 0));
    EXPECT_EQ(game::BlackMarketData::secondsToRefresh(), 3600);
    later(3599);
    EXPECT_FALSE(market().refreshIfDue());
}

TEST_F(MarketTest, AStoredMarketTheRulesCannotMakeIsRejected) {
    market().checkInit(game().assets());
    EXPECT_EQ(market().problem(game().assets()), "");
    // Builds a second market from the live one's JSON, applies one change and returns what
    // problem() says about it. The live market stays intact, so each check starts from valid data.
    auto broken = [&](auto change) {
        game::BlackMarketData copy(*data().mainItemsDefine);
        copy.fromJson(market().toJson());
        change(copy);
        return copy.problem(game().assets());
    };
    // An empty string means no problem, so each of these must give some text. The shuffle puts a
    // different kind at index 0 from run to run, so the changes to that offer have to be wrong for
    // every kind in the mix; RUBY, for one, is not in it.
    EXPECT_NE(broken([](auto& m) { m.status[3] = 2; }), "");
    EXPECT_NE(broken([](auto& m) { m.status.pop_back(); }), "");
    EXPECT_NE(broken([](auto& m) { m.itemToBuys[0].price = 0; }), "");
    EXPECT_NE(broken([](auto& m) { m.itemToBuys[0].number = 100000; }), "");
    EXPECT_NE(broken([](auto& m) { m.itemToBuys[0].code = "NOTHING"; }), "");
    EXPECT_NE(broken([](auto& m) { m.itemToBuys[0].type = ItemTypeUI::RUBY; }), "");
}

}  // namespace
