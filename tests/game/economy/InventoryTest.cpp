/*
 * Checks how the inventory creates, stacks, removes, sells and saves its records, and how more
 * slots are bought. Tests set up the lists or the slot limit directly, act through Inventory or
 * the session's InventoryTrade, and then compare stack sizes, balances and error codes. Materials
 * and scrolls share one slot limit, while keys stack outside it. Records are told apart by a key
 * of code and number, the number coming from a stored counter per kind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "game/data/GameError.h"
#include "game/economy/InventoryTrade.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/PlayerData.h"
#include "game/session/GameSession.h"
#include "tests/game/GameFixture.h"

namespace {

using game::GameError;
using game::ItemFactory;

class InventoryTest : public GameFixture {
  protected:
    game::Inventory& inv() { return *data().inventory; }
    game::InventoryTrade& trade() { return game::GameSession::current().inventoryTrade(); }
    // Leaves exactly `free` material slots.
    void freeMaterialSlots(int free) {
        // The limit is set relative to what is held, as stacks and scrolls both use material
        // slots: with 2 stacks, 1 scroll and free = 3 it becomes 6. Later changes to either list
        // change the free count, so call this after arranging them.
        inv().currentOpenSlotResource =
            static_cast<int>(inv().resourceItems.size() + inv().scrollItems.size()) + free;
    }
    // Stack sizes in list order, including stacks that have dropped to 0, so tests can see which
    // stack was touched.
    std::vector<int> stacks() {
        std::vector<int> n;
        for (const auto& s : inv().resourceItems) n.push_back(s.number);
        return n;
    }
    // The definition is dereferenced unchecked, so the code must be a defined material.
    int sellValue(const std::string& code) { return data().mainItemsDefine->getResByCode(code)->sellValue; }
};

// A key counter is a bare stored number anyone can set: a record made from
// a counter below, beside or beyond the stored keys still gets a key of its
// own, for every kind of record.
TEST_F(InventoryTest, ARecordNeverTakesTheKeyOfAHeldOne) {
    // One kind of record: the name of its stored counter, a way to add one record, and a way to
    // list the keys held.
    struct Kind {
        const char* counter;
        std::function<void(game::Inventory&)> make;
        std::function<std::vector<std::string>(const game::Inventory&)> keys;
    };
    const auto keysOf = [](const auto& list) {
        std::vector<std::string> keys;
        for (const auto& record : list) keys.push_back(record.key);
        return keys;
    };
    // The stackable kinds are made 100 at a time, a full stack, so that each pick-up needs a new
    // record and a new key instead of topping up an old one.
    const Kind kinds[] = {
        {"MAINITEM_ID", [](auto& i) { i.pickUpAItem(ItemFactory::makeAMainItem("ARMOR-KAIRO-WHITE")); },
         [&](const auto& i) { return keysOf(i.mainItems); }},
        {"SCROLLITEM_ID",
         [](auto& i) { i.pickUpAItem(ItemFactory::makeAScrollItem("ARMOR-KAIRO-GREEN-SCROLL")); },
         [&](const auto& i) { return keysOf(i.scrollItems); }},
        {"RESITEM_ID", [](auto& i) { i.pickUpAItem(ItemFactory::makeAResItem("CAT", 100)); },
         [&](const auto& i) { return keysOf(i.resourceItems); }},
        {"ATTRITEM_ID", [](auto& i) { i.pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 100)); },
         [&](const auto& i) { return keysOf(i.attritionItems); }},
    };
    // Ways to spoil the counter. Zero and negative values would lead back to numbers already held,
    // text is no number at all, and the int limit leaves no room to count up.
    const std::pair<const char*, std::function<void(engine::PrefStore&, const char*)>> values[] = {
        {"zero", [](auto& s, const char* c) { s.setInt(c, 0); }},
        {"negative", [](auto& s, const char* c) { s.setInt(c, -1); }},
        {"text", [](auto& s, const char* c) { s.setString(c, "many"); }},
        {"the int limit", [](auto& s, const char* c) { s.setInt(c, 2147483647); }},
    };
    for (const auto& kind : kinds)
        for (const auto& [what, set] : values)
            for (bool restarted : {false, true}) {
                SCOPED_TRACE(std::string(kind.counter) + " " + what + (restarted ? " after a restart" : ""));
                inv().initFirstTime();  // room for the records of this case
                // A record has to be held before the counter is spoiled, otherwise there would be
                // no key to collide with. With the counter at 0, for example, the next material
                // would be CAT|1 again.
                kind.make(inv());
                set(store(), kind.counter);
                // The spoiled counter is met both by a running game and by one that has just
                // loaded it.
                if (restarted) restart();
                // Two records are made, so the counter must also move on properly after the first
                // new key.
                kind.make(inv());
                kind.make(inv());
                const auto keys = kind.keys(inv());
                // A set drops duplicates, so equal sizes mean that the keys are all different.
                EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
                // The records survive the next start, under a counter that can go on.
                restart();
                EXPECT_EQ(kind.keys(inv()), keys);
                EXPECT_LE(store().getInt(kind.counter), ItemFactory::maxKeyNumber);
            }
}

TEST_F(InventoryTest, FirstRunHoldsTheSixStarterPiecesUnderKeysOneToSix) {
    const char* keys[] = {"ARMOR-KAIRO-WHITE|1", "RING-KAIRO-WHITE|2",  "AMULET-KAIRO-WHITE|3",
                          "SHOE-KAIRO-WHITE|4",  "PANTS-KAIRO-WHITE|5", "GLOVER-KAIRO-WHITE|6"};
    ASSERT_EQ(inv().mainItems.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(inv().mainItems[i].key, keys[i]);
        EXPECT_EQ(inv().mainItems[i].level, 0);
    }
    // 19 open equipment slots less the 6 starter pieces leave 13.
    EXPECT_EQ(inv().getFreeSlotMain(), 13);
    EXPECT_EQ(inv().getFreeSlotResource(), 19);
    EXPECT_EQ(inv().freeKey, (std::vector<int>{0, 0, 0}));
    // The counter holds the last number handed out, not the next one.
    EXPECT_EQ(store().getInt("MAINITEM_ID"), 6);
    // The first material made afterwards has its own counter.
    EXPECT_EQ(ItemFactory::makeAResItem("CAT", 1).key, "CAT|1");
}

TEST_F(InventoryTest, NewStacksNeedFreeSlotsAndWhatDoesNotFitIsLost) {
    struct Case {
        int freeSlots;
        std::vector<int> expected;
    };
    // 250 splits into 100, 100 and 50. Two free slots keep 200 and lose the last 50, and no free
    // slot keeps nothing.
    for (const Case& c : {Case{3, {100, 100, 50}}, Case{2, {100, 100}}, Case{0, {}}}) {
        // Cleared before the limit is set, since freeMaterialSlots counts the stacks held.
        inv().resourceItems.clear();
        freeMaterialSlots(c.freeSlots);
        inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 250));
        EXPECT_EQ(stacks(), c.expected) << c.freeSlots << " free slots";
    }
}

TEST_F(InventoryTest, PickUpTopsUpTheEarliestOpenStackThenOverflows) {
    inv().resourceItems = {ItemFactory::makeASellRes("CAT|1", "CAT", 100),
                           ItemFactory::makeASellRes("CAT|2", "CAT", 90),
                           ItemFactory::makeASellRes("CAT|3", "CAT", 95)};
    inv().pickUpAItem(ItemFactory::makeAResItem("CAT", 30));
    // Of the 30, 10 fill CAT|2 and the other 20 open a new stack. CAT|3 keeps its 95 although it
    // had room for 5, so only the first open stack is topped up.
    EXPECT_EQ(stacks(), (std::vector<int>{100, 100, 95, 20}));
}

TEST_F(InventoryTest, KeysStackBeyondTheOpenSlots) {
    inv().currentOpenSlotResource = 0;
    inv().pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 230));
    // 230 keys make stacks of 100, 100 and 30 with no open slot at all.
    ASSERT_EQ(inv().attritionItems.size(), 3u);
    EXPECT_EQ(inv().getAllAttrByCode("SILVER-KEY"), 230);
}

TEST_F(InventoryTest, TakingWalksBackFromTheLastStackAndLeavesEmptiedOnesForTheCleanUp) {
    inv().resourceItems = {ItemFactory::makeASellRes("CAT|1", "CAT", 100),
                           ItemFactory::makeASellRes("CAT|2", "CAT", 50)};
    inv().minusResourceItem("CAT", 120);
    // The last stack gives its 50 and the first gives the other 70, which leaves 30. The empty
    // stack stays in the list until clearResList runs.
    EXPECT_EQ(stacks(), (std::vector<int>{30, 0}));
    inv().clearResList();
    EXPECT_EQ(stacks(), (std::vector<int>{30}));
}

TEST_F(InventoryTest, TakingEveryKeyClearsTheEmptiedStacksAndSaves) {
    inv().attritionItems = {ItemFactory::makeASellAtt("SILVER-KEY|1", "SILVER-KEY", 2),
                            ItemFactory::makeASellAtt("SILVER-KEY|2", "SILVER-KEY", 3)};
    // The last stack holds exactly the 3 asked for, so the walk ends just as that stack reaches 0,
    // and it must still be removed.
    inv().minusAttrItem("SILVER-KEY", 3);  // runs out exactly on the last stack
    EXPECT_TRUE(inv().attritionItems.size() == 1 && inv().attritionItems[0].number == 2);
    // The list was assigned directly, so the stored text is read to see that taking keys also
    // wrote the inventory.
    EXPECT_NE(store().getString("Inventory").find("\"SILVER-KEY|1\""), std::string::npos);
}

TEST_F(InventoryTest, SellingAWornPieceEmptiesItsSlotAndTakesItsBonus) {
    auto& player = *data().playerData;
    const int wornAtk = player.atk;
    // A copy, so that the argument to sell does not depend on the list the sale changes.
    const game::MainItemInven ring = *inv().getMainItemByKey("RING-KAIRO-WHITE|2");
    ASSERT_TRUE(player.isEquipped(game::MainItemType::RING, ring.key));
    player.UnEquippItem(game::MainItemType::RING);
    // The attack without the ring is measured by taking it off. It is then put back on, and the
    // assertion below confirms that this restored the starting state.
    const int bareAtk = player.atk;
    player.equippItem(game::MainItemType::RING, ring.key);
    ASSERT_EQ(player.atk, wornAtk);

    trade().sell(ring);
    EXPECT_EQ(std::as_const(player).slotOf(game::MainItemType::RING), "EMPTY");
    EXPECT_EQ(player.atk, bareAtk);
    restart();  // what was saved says the same
    EXPECT_EQ(std::as_const(*data().playerData).slotOf(game::MainItemType::RING), "EMPTY");
}

TEST_F(InventoryTest, SellingPartOfAStackPaysPerUnitAndAWholeStackGoes) {
    inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 12));
    const std::string key = inv().resourceItems[0].key;
    const int gold = data().playerData->gold;
    // The item passed in describes the sale: its key picks the stack and its number says how many
    // units go. Selling 7 of 12 leaves 5.
    trade().sell(ItemFactory::makeASellRes(key, "VAI-THO", 7));
    EXPECT_EQ(data().playerData->gold, gold + 7 * sellValue("VAI-THO"));
    EXPECT_EQ(inv().resourceItems[0].number, 5);
    trade().sell(ItemFactory::makeASellRes(key, "VAI-THO", 5));
    EXPECT_TRUE(inv().resourceItems.empty());
}

TEST_F(InventoryTest, SellingWhatIsNotOwnedChangesNothing) {
    inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 3));
    const std::string key = inv().resourceItems[0].key;
    const int gold = data().playerData->gold;
    // Turns a sale into text: the refusal code, or "sold" if it went through, so an unexpected
    // sale shows up as a plain mismatch.
    auto code = [](auto&& sell) {
        try {
            sell();
        } catch (const GameError& e) {
            return e.code();
        }
        return std::string("sold");
    };
    EXPECT_EQ(code([&] { trade().sell(ItemFactory::makeASellRes("VAI-THO|99", "VAI-THO", 1)); }),
              "NOT_EXIST");
    EXPECT_EQ(code([&] { trade().sell(ItemFactory::makeASellRes(key, "VAI-THO", 4)); }), "NOT_ENOUGHT_RES");
    // A newly made ring gets a key of its own, so it does not match the starter ring although the
    // code is the same.
    EXPECT_EQ(code([&] { trade().sell(ItemFactory::makeAMainItem("RING-KAIRO-WHITE")); }), "NOT_EXIST");
    EXPECT_EQ(data().playerData->gold, gold);
    EXPECT_EQ(inv().resourceItems[0].number, 3);
}

TEST_F(InventoryTest, SlotExtensionIsCappedAndPricedBySize) {
    auto& player = *data().playerData;
    EXPECT_THROW(trade().buySlot(game::TypeExtend::MAIN, 50), GameError);  // 100 rubies < 300
    EXPECT_EQ(inv().currentOpenSlotMainItem, 19);
    player.addRuby(300);
    // 19 + 50 would be 69, but the cap stops at 52. The full 300 is charged for the 50 asked for,
    // even though 33 slots open.
    trade().buySlot(game::TypeExtend::MAIN, 50);
    EXPECT_EQ(inv().currentOpenSlotMainItem, 52);
    trade().buySlot(game::TypeExtend::MATERIAL, 10);
    EXPECT_EQ(inv().currentOpenSlotResource, 29);
    // Ten slots cost 80, or 8 each, against 6 each in the pack of 50.
    EXPECT_EQ(player.ruby, 400 - 300 - 80);
}

TEST_F(InventoryTest, APurchaseThatCannotOpenASlotIsRefusedBeforePaying) {
    auto& player = *data().playerData;
    player.addRuby(1000);
    trade().buySlot(game::TypeExtend::MAIN, 50);  // 19 -> 52, the cap
    // Taken after the purchase that reaches the cap, so any later change must come from a purchase
    // that should have been refused.
    const int ruby = player.ruby;
    const struct {
        game::TypeExtend type;
        int number;
        const char* code;
    } refused[] = {{game::TypeExtend::MAIN, 50, "MAX_SLOT"},
                   {game::TypeExtend::MATERIAL, 0, "INVALID_AMOUNT"},
                   {game::TypeExtend::MATERIAL, -100, "INVALID_AMOUNT"}};
    // ADD_FAILURE records the error without ending the test, so the remaining cases still run. Had
    // a refused purchase been charged, the ruby check after the loop would show it.
    for (const auto& r : refused) {
        try {
            trade().buySlot(r.type, r.number);
            ADD_FAILURE() << "bought " << r.number;
        } catch (const GameError& e) {
            EXPECT_EQ(e.code(), r.code) << r.number;
        }
    }
    EXPECT_EQ(player.ruby, ruby);
    EXPECT_EQ(inv().currentOpenSlotMainItem, 52);
    EXPECT_EQ(inv().currentOpenSlotResource, 19);
}

}  // namespace
