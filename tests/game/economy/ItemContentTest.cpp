/*
 * Checks that a single designer mistake in the item, cost or player content ends loading with one
 * exact message. Each parameter set names a file, an edit and the expected text; the test body
 * applies the edit to a copy of the content, loads it and compares the whole error. GoogleTest
 * builds a new fixture per parameter, so the edits of one case do not reach the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "tests/game/ContentCopy.h"

namespace {

using nlohmann::json;

// The expected text leaves out the "bad content: " prefix and the file name, because the test puts
// both in front of it.
struct BrokenItemCase {
    const char* file;
    std::function<void(json&)> breakIt;
    const char* expected;
};

// Copies the shipped content, breaks one file and loads everything.
class ItemContentTest : public ::testing::TestWithParam<BrokenItemCase> {
  protected:
    ContentCopy content_;
};

// Takes a JSON pointer such as "/scrollItems/0/costRes/0/code". Path and value are captured by
// copy, since the edit runs long after the parameter list was built.
auto set(const char* path, json value) {
    return [path, value](json& doc) { doc[json::json_pointer(path)] = value; };
}
// The path must name an array that has this index. Entries behind the erased one move down by one,
// so most cases erase the last entry to keep the other positions intact.
auto erase(const char* path, size_t index) {
    return [path, index](json& doc) { doc[json::json_pointer(path)].erase(index); };
}

// Compares for equality, so a reworded message, a different entry index or a second reported error
// fails the case.
TEST_P(ItemContentTest, BrokenFileStopsStartUpNamingEntryAndField) {
    const BrokenItemCase& c = GetParam();
    content_.editJson(c.file, c.breakIt);
    EXPECT_EQ(content_.loadError(), std::string("bad content: ") + c.file + ": " + c.expected);
}

// These paths serve twice: they pick the file to edit and reappear in the expected message.
constexpr const char* items = "items/MainItemsDefine.json";
constexpr const char* costs = "items/NItemDefine.json";
constexpr const char* curve = "player/PlayerDefine.json";

// The entry blamed can differ from the entry edited. Writing "THAO-MOC" into resourceItem 0 is
// reported at index 1, where the code turns up the second time. Changing itemType of mainItem 0 is
// reported on its code, which no longer fits the slot. The iapGiftPoint case holds 20 twice, so
// equal neighbours count as not ascending.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemContentTest,
    ::testing::Values(
        BrokenItemCase{
            items, set("/scrollItems/0/costRes/0/code", "IRON"),
            "entry scrollItems[0] \"ARMOR-KAIRO-GREEN-SCROLL\": field costRes[0].code: no material \"IRON\""},
        BrokenItemCase{items, set("/scrollItems/1/codeProduct", "ARMOR-KAIRO-GOLD"),
                       "entry scrollItems[1] \"ARMOR-KAIRO-BLUE-SCROLL\": field codeProduct: no equipment "
                       "\"ARMOR-KAIRO-GOLD\""},
        BrokenItemCase{
            items, set("/scrollItems/2/costRes", json::array()),
            "entry scrollItems[2] \"ARMOR-KAIRO-PINK-SCROLL\": field costRes: needs 1 to 3 materials"},
        BrokenItemCase{
            items, set("/mainItem/0/itemType", 1),
            "entry mainItem[0] \"ARMOR-KAIRO-WHITE\": field code: expected \"RING-KAIRO-WHITE\" for its "
            "slot and colour"},
        BrokenItemCase{
            items, set("/mainItem/1/optionItem/0/increTarget", 9),
            "entry mainItem[1] \"ARMOR-KAIRO-GREEN\": field optionItem[0].increTarget: not an IncreaTarget"},
        BrokenItemCase{items, set("/resourceItem/0/code", "THAO-MOC"),
                       "entry resourceItem[1] \"THAO-MOC\": field code: used twice"},
        BrokenItemCase{items, erase("/resourceItem", 11),
                       "entry resourceItem: field length: expected 12 materials, one per id"},
        BrokenItemCase{items, erase("/scrollItems", 29),
                       "entry scrollItems: field code: scroll id 30 \"GLOVER-KAIRO-RED-SCROLL\" missing"},
        BrokenItemCase{items, erase("/attritionItems", 3),
                       "entry attritionItems: field code: key \"LEGENDARY-KEY\" missing"},
        BrokenItemCase{items, set("/resourceItem/0/color", "white"), "resourceItem[0].color: wrong type"},
        BrokenItemCase{costs, set("/costToUpgrade/2/gold", json::array({1, 2, 3})),
                       "entry costToUpgrade[2] (BLUE): field gold: has 3 entries, expected 10"},
        BrokenItemCase{costs, set("/costToUpgrade/0/percent/4", 101),
                       "entry costToUpgrade[0] (WHITE): field percent[4]: must be 0..100"},
        BrokenItemCase{costs, erase("/goldCostToCraft", 0),
                       "entry goldCostToCraft: field length: has 5 entries, expected 6"},
        BrokenItemCase{curve, erase("/playerStats", 99),
                       "entry playerStats: field length: has 99 rows, needs 100 (rows 1 to 99 are read)"},
        BrokenItemCase{curve, set("/playerStats/7", "7,1,2"),
                       "entry playerStats[7]: field row: fewer than four values"},
        BrokenItemCase{curve, set("/playerStats/8", "8,1,2,lots"),
                       "entry playerStats[8]: field row: not a list of integers"},
        BrokenItemCase{curve, set("/iapGiftPoint", json::array({5, 20, 20, 100, 250})),
                       "entry iapGiftPoint[2]: field value: thresholds must ascend"}));

}  // namespace
