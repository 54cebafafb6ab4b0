// Operations that used to answer "ok" while doing something else than asked:
// each refuses with a code and changes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "game/data/GameError.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/player/PlayerData.h"
#include "tests/game/GameFixture.h"

namespace {

using QuietRefusalsTest = GameFixture;

// The answer for a normal return matches the "ok" entries in the tables below, so accepted and
// refused operations go through the same comparison. Exceptions other than GameError are not
// caught.
std::string refusal(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const game::GameError& e) {
        return e.code();
    }
    return "ok";
}

TEST_F(QuietRefusalsTest, ATakeOfMaterialsOrKeysBeyondWhatIsHeldTakesNothing) {
    auto& inv = *data().inventory;
    inv.pickUpAItem(game::ItemFactory::makeAResItem("CAT", 9));
    inv.pickUpAItem(game::ItemFactory::makeAAttrItem("SILVER-KEY", 9));
    // Order matters: the refused takes come first, so the nine picked up are still there for the
    // two that succeed. 10 is one more than is held, and 2147483647 is the largest 32-bit int,
    // which must be refused like any other excess.
    const struct {
        bool keys;
        int number;
        const char* answer;
    } cases[] = {
        {false, -5, "INVALID_AMOUNT"},
        {false, 2147483647, "NOT_ENOUGHT_RES"},
        {false, 10, "NOT_ENOUGHT_RES"},
        {true, -5, "INVALID_AMOUNT"},
        {true, 2147483647, "NOT_ENOUGHT_KEY"},
        {true, 10, "NOT_ENOUGHT_KEY"},
        {false, 9, "ok"},
        {true, 9, "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.keys ? "keys " : "materials ") + std::to_string(c.number));
        // Read again for each case, so a check does not depend on what earlier cases took.
        const int held = c.keys ? inv.getAllAttrByCode("SILVER-KEY") : inv.getAllResByCode("CAT");
        EXPECT_EQ(refusal([&] {
                      c.keys ? inv.minusAttrItem("SILVER-KEY", c.number)
                             : inv.minusResourceItem("CAT", c.number);
                  }),
                  c.answer);
        const int after = c.keys ? inv.getAllAttrByCode("SILVER-KEY") : inv.getAllResByCode("CAT");
        // An accepted take lowers the count by exactly the number, here 9 - 9 = 0; a refused one
        // leaves it alone.
        EXPECT_EQ(after, std::string(c.answer) == "ok" ? held - c.number : held);
    }
}

TEST_F(QuietRefusalsTest, OnlyAnOpenGiftIsMarkedClaimed) {
    auto& player = *data().playerData;
    // states refers to the player's own vector, so setting it up here changes the live player that
    // claim works on.
    struct Gifts {
        const char* what;
        std::vector<int>& states;
        std::function<void(int)> claim;
    };
    Gifts gifts[] = {{"daily", player.dailyGift, [&](int id) { player.rewardDailyGift(id); }},
                     {"growth", player.rewardGrownGift, [&](int id) { player.rewardGrownUp(id); }}};
    for (auto& gift : gifts) {
        SCOPED_TRACE(gift.what);
        const int last = static_cast<int>(gift.states.size()) - 1;
        // Locks every gift with -1 and then opens only the first with 0. A claim turns 0 into 1.
        gift.states.assign(gift.states.size(), -1);
        gift.states[0] = 0;
        // Saved first so that the stored text is a true baseline; the refused claims below must
        // leave it identical.
        player.save();
        const std::string stored = store().getString("PlayerData");
        EXPECT_EQ(refusal([&] { gift.claim(last); }), "FAIL") << "a locked gift";
        // The ids just outside the list on both sides get a different code from a gift that exists
        // but is not open.
        EXPECT_EQ(refusal([&] { gift.claim(last + 1); }), "NOT_EXIST");
        EXPECT_EQ(refusal([&] { gift.claim(-1); }), "NOT_EXIST");
        EXPECT_EQ(store().getString("PlayerData"), stored);
        EXPECT_EQ(gift.states[static_cast<size_t>(last)], -1);
        EXPECT_EQ(refusal([&] { gift.claim(0); }), "ok");
        EXPECT_EQ(refusal([&] { gift.claim(0); }), "FAIL") << "a claimed gift";
        EXPECT_EQ(gift.states[0], 1);
    }
}

}  // namespace
