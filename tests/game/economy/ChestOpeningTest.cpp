/*
 * Checks opening chests: what a draw yields, what keys and rubies pay, and when an opening is
 * refused. Each opening goes through a ChestOpening built over the fixture's live player and
 * inventory, so results are read from those two afterwards. The draw test seeds the shared random
 * source and replays it on a copy to predict each item. The refusal test compares the serialized
 * inventory and player before and after, which catches a partial payment or a partial gift.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "game/chests/ChestDraw.h"
#include "game/chests/ChestsData.h"
#include "game/chests/FreeKeyCountdown.h"
#include "game/data/GameError.h"
#include "game/data/Prefs.h"
#include "game/data/Runtime.h"
#include "game/economy/ChestOpening.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/PlayerData.h"
#include "tests/game/GameFixture.h"

namespace {

using game::ChestItem;
using game::ChestType;

constexpr ChestType silver = ChestType::SILVER;

class ChestOpeningTest : public GameFixture {
  protected:
    game::PlayerData& player() { return *data().playerData; }
    game::Inventory& inventory() { return *data().inventory; }
    game::ChestOpening opening() {
        return {player(), inventory(), *game().assets().chestsData, *game().assets().mainItemsDefine};
    }
    // Keys are picked up as attribute items. They are counted with getAllAttrByCode and do not
    // show up in itemsHeld or chestsHeld.
    void giveKeys(const std::string& code, int n) {
        inventory().pickUpAItem(game::ItemFactory::makeAAttrItem(code, n));
    }
    /// Fills material slots with scrolls until `free` are left.
    void leaveFreeSlots(int free) {
        while (inventory().getFreeSlotResource() > free)
            inventory().pickUpAItem(game::ItemFactory::makeAScrollItem("ARMOR-KAIRO-GREEN-SCROLL"));
    }
    /// Stacks and scrolls held: the slots taken.
    int itemsHeld() {
        return static_cast<int>(inventory().resourceItems.size() + inventory().scrollItems.size());
    }
    /// Chests' worth of items held: 50-piece lots of materials (stacks of
    /// one material merge) and scrolls.
    int chestsHeld() {
        // Stacks can't be counted as chests, because two lots of one material merge. 100 pieces
        // and one scroll count as 100 / 50 + 1 = 3 chests. The remainder check guards the integer
        // division, which would otherwise hide a lot of the wrong size.
        int pieces = 0;
        for (const auto& stack : inventory().resourceItems) pieces += stack.number;
        EXPECT_EQ(pieces % 50, 0);
        return pieces / 50 + static_cast<int>(inventory().scrollItems.size());
    }
    game::ItemColor colourOf(const ChestItem& item) {
        const auto& items = *data().mainItemsDefine;
        // A null result from get_if means the item is not a material, and std::get then throws
        // unless it is a scroll. Both codes are taken from a drawn item and have to be known to
        // the designer table.
        if (const auto* res = std::get_if<game::ResourceItemInven>(&item))
            return items.getResByCode(res->code)->color;
        return items.getScrollByCode(std::get<game::ScrollItemInven>(item).code)->color;
    }
    // Only a GameError is turned into text; another kind of exception escapes and fails the test.
    // An action that succeeds returns a phrase that matches none of the expected codes, so a
    // missing refusal fails the comparison.
    std::string refusal(auto action) {
        try {
            action();
        } catch (const game::GameError& e) {
            return e.code();
        }
        return "no refusal";
    }
};

// The draw reads one number of 1..100 and then picks uniformly among the
// kind's materials or scrolls: a copy of the seeded source replays it.
TEST_F(ChestOpeningTest, DrawGivesMaterialsBelowFortyAndScrollsOtherwiseWithinTheRange) {
    const auto& chests = *game().assets().chestsData;
    const auto& items = *data().mainItemsDefine;
    // The fixed seed makes all 2000 draws the same on each run, so the share measured at the end
    // cannot vary between runs.
    game::GameRandom::get().seed(7);
    int materials = 0;
    for (int kind = 0; kind < 4; ++kind) {
        const game::Chest& chest = chests.chest(static_cast<ChestType>(kind));
        for (int i = 0; i < 500; ++i) {
            // The copy must be taken before the draw and anew for each one. It then stands at the
            // same state as the shared source, and reading from it does not advance that source.
            engine::Random replay = game::GameRandom::get();
            const int r = replay.rangeInclusive(1, 100);
            const ChestItem item = game::drawChestItem(*game().assets().mainItemsDefine, chest);
            const auto* res = std::get_if<game::ResourceItemInven>(&item);
            // The numbers 1 to 39 give a material and 40 to 100 a scroll, so 39 outcomes in 100
            // are materials.
            ASSERT_EQ(res != nullptr, r < 40) << "draw " << r;
            const auto kindOf = res ? game::ItemType::RES : game::ItemType::SCROLL;
            const auto codes = items.codesInRange(kindOf, chest.minColor, chest.maxColor);
            const std::string code = res ? res->code : std::get<game::ScrollItemInven>(item).code;
            // The second number is an index into the codes within the chest's colour range. The
            // upper bound of range is used as exclusive here, unlike that of rangeInclusive: with
            // 5 codes the index runs from 0 to 4. The order of codesInRange therefore decides
            // which item a given seed yields.
            EXPECT_EQ(code, codes[static_cast<size_t>(replay.range(0, static_cast<int>(codes.size())))]);
            if (res) {
                EXPECT_EQ(res->number, 50);
            }
            EXPECT_GE(colourOf(item), chest.minColor);
            EXPECT_LE(colourOf(item), chest.maxColor);
            materials += res != nullptr;
        }
    }
    // Four kinds with 500 draws each make 2000. The expected share is 39/100, and the tolerance of
    // 0.04 is more than three standard deviations, each about 0.011.
    EXPECT_NEAR(materials / 2000.0, 0.39, 0.04);
}

TEST_F(ChestOpeningTest, EveryKindCanGiveBothAMaterialAndAScroll) {
    // The draw picks an index among the codes in a chest's colour range, so an empty list for
    // either kind would leave it nothing to pick.
    for (const auto& chest : game().assets().chestsData->chests)
        for (auto kind : {game::ItemType::RES, game::ItemType::SCROLL})
            EXPECT_FALSE(data().mainItemsDefine->codesInRange(kind, chest.minColor, chest.maxColor).empty())
                << static_cast<int>(chest.type);
}

TEST_F(ChestOpeningTest, KeysOpenAsManyChestsAsTheyTake) {
    // Thirteen keys cover both openings: 13 - 10 = 3, then 3 - 1 = 2. The ruby balance is checked
    // too, since paying by key must not touch it.
    giveKeys("GOLDEN-KEY", 13);
    const int rubies = player().ruby;
    EXPECT_EQ(opening().useKeys(ChestType::GOLDEN, 10).size(), 10u);
    EXPECT_EQ(inventory().getAllAttrByCode("GOLDEN-KEY"), 3);
    EXPECT_EQ(chestsHeld(), 10);
    EXPECT_EQ(opening().useKeys(ChestType::GOLDEN, 1).size(), 1u);
    EXPECT_EQ(inventory().getAllAttrByCode("GOLDEN-KEY"), 2);
    EXPECT_EQ(player().ruby, rubies);
}

TEST_F(ChestOpeningTest, RubiesPayOncePerOpeningAndLeaveTheKeys) {
    struct Case {
        ChestType type;
        int count;
        int price;
    };
    giveKeys("DIAMOND-KEY", 4);
    // Adding the difference sets the balance to exactly 5000, whatever the player started with.
    // The six cases spend 30 + 540 + 90 + 810 + 120 + 1080 = 2670, so none of them runs short.
    player().addRuby(5000 - player().ruby);
    // Ten chests cost less than ten single ones: 810 against 10 * 90 for diamond and 1080 against
    // 10 * 120 for legendary, nine tenths in both cases.
    for (Case c : {Case{silver, 1, 30}, Case{ChestType::GOLDEN, 10, 540}, Case{ChestType::DIAMOND, 1, 90},
                   Case{ChestType::DIAMOND, 10, 810}, Case{ChestType::LEGENDARY, 1, 120},
                   Case{ChestType::LEGENDARY, 10, 1080}}) {
        const int rubies = player().ruby, held = chestsHeld();
        // The cases together add 33 chests' worth of items. Opening ten slots beyond those already
        // taken before each case keeps room for ten items that do not merge, so only the price is
        // under test.
        inventory().currentOpenSlotResource = itemsHeld() + 10;
        EXPECT_EQ(opening().buy(c.type, c.count).size(), static_cast<size_t>(c.count));
        EXPECT_EQ(player().ruby, rubies - c.price) << static_cast<int>(c.type) << " x" << c.count;
        EXPECT_EQ(chestsHeld(), held + c.count);
    }
    EXPECT_EQ(inventory().getAllAttrByCode("DIAMOND-KEY"), 4);
}

TEST_F(ChestOpeningTest, RefusedOpeningsTakeAndGiveNothing) {
    // The amounts leave each case a single reason to fail. Twelve silver keys are enough for ten
    // chests, so the slots decide; nine golden keys are one short of ten; and 1000 rubies fall
    // below the 1080 that ten legendary chests cost.
    giveKeys("SILVER-KEY", 12);
    giveKeys("GOLDEN-KEY", 9);
    player().addRuby(1000 - player().ruby);
    struct Case {
        const char* name;
        int freeSlots;
        std::function<void(game::ChestOpening&)> open;
        const char* code;
    };
    const Case cases[] = {
        {"x10 keys, 9 slots", 9, [](auto& o) { o.useKeys(silver, 10); }, "OUT_OF_SLOT"},
        {"x10 rubies, 9 slots", 9, [](auto& o) { o.buy(silver, 10); }, "OUT_OF_SLOT"},
        {"x1 key, 0 slots", 0, [](auto& o) { o.useKeys(silver, 1); }, "OUT_OF_SLOT"},
        {"x1 rubies, 0 slots", 0, [](auto& o) { o.buy(silver, 1); }, "OUT_OF_SLOT"},
        {"x1 without a key", 5, [](auto& o) { o.useKeys(ChestType::DIAMOND, 1); }, "NOT_ENOUGHT_KEY"},
        {"x10 with 9 keys", 10, [](auto& o) { o.useKeys(ChestType::GOLDEN, 10); }, "NOT_ENOUGHT_KEY"},
        {"x10 legendary, 1000 rubies", 10, [](auto& o) { o.buy(ChestType::LEGENDARY, 10); },
         "NOT_ENOUGHT_RUBY"},
        {"free silver not waiting", 5, [](auto& o) { o.openFree(silver); }, "NO_FREE_KEY"},
        {"free legendary", 5, [](auto& o) { o.openFree(ChestType::LEGENDARY); }, "NO_FREE_KEY"},
    };
    for (const Case& c : cases) {
        // The number of open slots is derived from the items held, so exactly freeSlots remain.
        // Ten chests with 9 free slots are refused as a whole and not opened in part.
        inventory().currentOpenSlotResource = itemsHeld() + c.freeSlots;
        // The snapshot is taken after the slots are set, so only the opening itself can make the
        // two texts differ.
        const std::string before = inventory().toJson() + player().toJson();
        auto o = opening();
        EXPECT_EQ(refusal([&] { c.open(o); }), c.code) << c.name;
        EXPECT_EQ(inventory().toJson() + player().toJson(), before) << c.name;
    }
}

}  // namespace
