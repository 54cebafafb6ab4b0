// Player values at the int limits and arguments no player could produce:
// sums hold at the limit, refusals come with a code before anything changes.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "game/data/GameError.h"
#include "game/data/QaRegistry.h"
#include "game/items/Inventory.h"
#include "game/menus/inventory/ItemQa.h"
#include "game/player/PlayerData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/MissionData.h"
#include "tests/game/GameFixture.h"

namespace {

// Operation arguments are passed as text, so the limits are kept as strings.
const std::string max = std::to_string(INT_MAX);
const std::string min = std::to_string(INT_MIN);

// Runs operations by name or gives items directly, and turns a GameError into text so that success
// and refusal can be compared the same way. Other exceptions pass through and fail the test.
class LimitsTest : public GameFixture {
  protected:
    /// The operation's printed result, or "error: CODE" for a refusal.
    std::string call(const std::string& name, const game::QaRegistry::Args& args) {
        try {
            return game().qa().call(name, args);
        } catch (const game::GameError& e) {
            return "error: " + e.code();
        }
    }
    // Calls giveItem without the registry. It returns "ok" on success, and a refusal reads the
    // same as one from call.
    std::string give(const std::string& kind, const std::string& code, int count) {
        try {
            return game::giveItem(kind, code, count);
        } catch (const game::GameError& e) {
            return "error: " + e.code();
        }
    }
    game::PlayerData& player() { return *data().playerData; }
    game::Inventory& inventory() { return *data().inventory; }
};

}  // namespace

TEST_F(LimitsTest, SumsHoldAtTheIntLimit) {
    call("PlayerData.addGold", {max});
    // The second addition would pass INT_MAX and wrap in plain int arithmetic. The balance has to
    // stop at the limit instead.
    call("PlayerData.addGold", {max});
    EXPECT_EQ(player().gold, INT_MAX);
    call("PlayerData.addTotalKillMons", {max});
    call("PlayerData.addTotalKillMons", {max});
    EXPECT_EQ(player().totalKillMons, INT_MAX);

    // The request is far beyond the cap, so the slot count must end at the cap and not overflow on
    // the way.
    call("Inventory.extendSlot", {"MAIN", max});
    EXPECT_EQ(inventory().currentOpenSlotMainItem, inventory().maxSlotMainItem);

    call("MissionData.addDone", {"KILL-MONS", max});
    call("MissionData.addDone", {"KILL-MONS", max});
    const auto* mission = data().missionData->getMission("KILL-MONS");
    EXPECT_EQ(mission->status, game::MissionData::complete);
    // The mission's count is checked for its sign alone, as a wrapped sum would be negative. The
    // achievement below has to stand at exactly INT_MAX.
    EXPECT_GT(mission->done, 0);
    call("AchievementData.addDone", {"KILL-MONSTER", max});
    call("AchievementData.addDone", {"KILL-MONSTER", max});
    EXPECT_EQ(data().achievementData->getAchievementSave("KILL-MONSTER")->done, INT_MAX);
}

TEST_F(LimitsTest, HugeGiftsStayBoundedAndNeverGoNegative) {
    ASSERT_EQ(give("res", "DA-THU", INT_MAX), "ok");
    ASSERT_EQ(give("res", "DA-THU", INT_MAX), "ok");
    EXPECT_LE(inventory().getFreeSlotResource(), 0);
    // Every open material slot ends as a full stack of 100; the rest of both gifts is lost.
    EXPECT_EQ(inventory().getAllResByCode("DA-THU"), 100 * inventory().currentOpenSlotResource);
    ASSERT_EQ(give("key", "SILVER-KEY", 1000000000), "ok");
    // Keys need no open slot, so maxKeyStacks is the bound that keeps a huge gift from growing the
    // list without end.
    EXPECT_EQ(inventory().attritionItems.size(), static_cast<size_t>(game::Inventory::maxKeyStacks));
    ASSERT_EQ(give("main", "RING-KAIRO-GREEN", 1000000000), "ok");
    EXPECT_EQ(inventory().getFreeSlotMain(), 0);
    // An empty string means that the inventory's own check found nothing wrong.
    EXPECT_EQ(inventory().problem(game().assets()), "") << "what a huge gift leaves still loads";
}

TEST_F(LimitsTest, AbsurdArgumentsAreRefusedWithACodeAndChangeNothing) {
    struct Case {
        const char* operation;
        game::QaRegistry::Args args;
        const char* code;
    };
    // A negative ruby or gold amount counts as spending, so it is refused for lack of funds,
    // whereas negative experience or progress is an invalid amount. Equipping gives WRONG_SLOT
    // both for a ring in the armor slot and for a key that names no item.
    const Case cases[] = {
        {"PlayerData.addRuby", {min}, "NOT_ENOUGHT_RUBY"},
        {"PlayerData.addGold", {min}, "NOT_ENOUGHT_GOLD"},
        {"PlayerData.addExp", {"-100"}, "INVALID_AMOUNT"},
        {"PlayerData.addTotalKillMons", {"-1"}, "INVALID_AMOUNT"},
        {"PlayerData.equippItem", {"ARMOR", "RING-KAIRO-WHITE|2"}, "WRONG_SLOT"},
        {"PlayerData.equippItem", {"RING", "NOTHING|2"}, "WRONG_SLOT"},
        {"Inventory.extendSlot", {"MAIN", "-100"}, "INVALID_AMOUNT"},
        {"Inventory.buySlot", {"MAIN", "0"}, "INVALID_AMOUNT"},
        {"MissionData.addDone", {"KILL-MONS", "-10"}, "INVALID_AMOUNT"},
        {"AchievementData.addDone", {"KILL-MONSTER", "-10"}, "INVALID_AMOUNT"},
        {"PlayerData.addTotalIAPPurchared", {"-5"}, "INVALID_AMOUNT"},
        {"PlayerData.setRewardIAPStackGift", {"0", "7"}, "INVALID_AMOUNT"},
        {"Inventory.addFreeKey", {"0", "-1"}, "INVALID_AMOUNT"},
        {"TutorialData.setTutorial", {"START", "99"}, "INVALID_AMOUNT"},
    };
    for (const Case& c : cases) {
        // The stored text of four records is taken before each call and compared afterwards, so a
        // refusal that had already saved a partial change to one of them would be noticed.
        const std::string before = store().formatted("PlayerData") + store().formatted("Inventory") +
                                   store().formatted("MissionData") + store().formatted("AchievementData");
        EXPECT_EQ(call(c.operation, c.args), std::string("error: ") + c.code) << c.operation;
        EXPECT_EQ(store().formatted("PlayerData") + store().formatted("Inventory") +
                      store().formatted("MissionData") + store().formatted("AchievementData"),
                  before)
            << c.operation;
    }
    // 3e38 still fits in single precision, whose largest value is about 3.4e38. Adding it again
    // would give infinity, so the second call is refused.
    EXPECT_EQ(call("PlayerData.addTotalIAPPurchared", {"3e38"}), "ok");
    EXPECT_EQ(call("PlayerData.addTotalIAPPurchared", {"3e38"}), "error: INVALID_AMOUNT")
        << "no infinite total";
    // Zero is refused like a negative count, not accepted as a gift of nothing.
    EXPECT_EQ(give("res", "DA-THU", 0), "error: INVALID_AMOUNT");
    EXPECT_EQ(give("key", "SILVER-KEY", -5), "error: INVALID_AMOUNT");
}
