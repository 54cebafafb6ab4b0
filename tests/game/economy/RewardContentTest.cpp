/*
 * Checks that a mistake in the designer content stops loading with one exact message. Each case
 * names a file, a change to its JSON and the message expected; the test applies the change to the
 * fixture's content copy and then loads everything. The helpers set and dropLast build the changes
 * from JSON pointers. Messages give an entry's index and often its code, so the cases depend on
 * the order and codes of the shipped files.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "tests/game/ContentCopy.h"

namespace {

using nlohmann::json;

// One broken designer file and the start-up line it must give.
struct BrokenCase {
    // Path below the content root. It picks the file to edit and also appears in the expected
    // message.
    const char* file;
    // Edits the parsed document in place.
    std::function<void(json&)> breakIt;
    // Only the part after the file name; the test puts the common "bad content: " and the path in
    // front.
    const char* expected;
};

// GoogleTest finds this function by its name and argument type and uses it to print the parameter.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.file << ": " << c.expected;
}

// Copies the shipped content, breaks one file and loads everything.
class RewardContentTest : public ::testing::TestWithParam<BrokenCase> {
  protected:
    // GoogleTest builds a new fixture for each case, so one case's change cannot reach the next.
    ContentCopy content_;
};

// The unchanged content has to load; otherwise the messages below could not be put down to the
// changes made.
TEST(RewardContentShippedTest, TheShippedContentLoads) {
    game::GameAssets assets;
    EXPECT_NO_THROW(assets.loadContent(game::ContentLoader(game::ContentLoader::defaultRoot())));
}

TEST_P(RewardContentTest, BrokenFileStopsStartUpNamingEntryAndField) {
    const BrokenCase& c = GetParam();
    content_.editJson(c.file, c.breakIt);
    // Compares the whole text, so the change must be the first problem reported and must be placed
    // at the right entry and field.
    EXPECT_EQ(content_.loadError(), std::string("bad content: ") + c.file + ": " + c.expected);
}

// The lambda copies the value but keeps only the pointer to the path, so the path must outlive it,
// as a string literal does. An existing value at that place is overwritten.
auto set(const char* path, json value) {
    return [path, value](json& doc) { doc[json::json_pointer(path)] = value; };
}
// The array must not be empty: size() - 1 would wrap round to a huge index and erase would throw.
auto dropLast(const char* path) {
    return
        [path](json& doc) { doc[json::json_pointer(path)].erase(doc[json::json_pointer(path)].size() - 1); };
}

// List lengths are tried on both sides of 11, with 3 and with 12 entries. The upgrade strings fail
// once by count, with three numbers, and once by content, with ten parts of which the last is a
// word. Renaming skillActives[2] is reported at skillPassives[2], because that entry still refers
// to the old code FAST-PUNCH. Dropping the last save record leaves ADD-EXP without one.
INSTANTIATE_TEST_SUITE_P(
    Skills, RewardContentTest,
    ::testing::Values(
        BrokenCase{"skills/SkillDefine.json", set("/skillActives/1/damages", json::array({1, 2, 3})),
                   "skillActives[1] \"TORNADO\": field damages: 3 entries, needs 11"},
        BrokenCase{"skills/SkillDefine.json",
                   set("/skillPassives/0/effectValue", json(std::vector<int>(12, 1))),
                   "skillPassives[0] \"ADD-HP\": field effectValue: 12 entries, needs 11"},
        BrokenCase{
            "skills/SkillDefine.json", set("/skillActives/0/goldUpgrades", "100,200,300"),
            "skillActives[0] \"NORMAL-ATK\": field goldUpgrades: needs ten whole numbers separated by \",\""},
        BrokenCase{
            "skills/SkillDefine.json", set("/skillActives/0/rubyUpgrades", "1,2,3,4,5,6,7,8,9,ten"),
            "skillActives[0] \"NORMAL-ATK\": field rubyUpgrades: needs ten whole numbers separated by \",\""},
        BrokenCase{"skills/SkillDefine.json", set("/skillActives/1/nextSkill/0", "FIRE-BALL"),
                   "skillActives[1] \"TORNADO\": field nextSkill: unknown skill \"FIRE-BALL\""},
        BrokenCase{"skills/SkillDefine.json", set("/skillPassives/6/inGroupSkills/0", "ADD-GOLD"),
                   "skillPassives[6] \"ADD-GOLD\": field inGroupSkills: lists the skill itself"},
        BrokenCase{"skills/SkillDefine.json", set("/skillActives/2/code", "FAST-KICK"),
                   "skillPassives[2] \"ADD-ATK\": field nextSkill: unknown skill \"FAST-PUNCH\""},
        BrokenCase{"skills/SkillData.json", dropLast("/skillSaves"),
                   "skillSaves: no record for skill \"ADD-EXP\""}));

// Codes are quoted as they stand after the change, so a wrong code shows up in its own message.
// KILL-MONSTER fails in two ways: it is no progress code of the mission book, and in the
// achievements it is already used by entry 0. What a gift's code must be depends on the gift's
// type, so the messages speak of an unknown material, equipment or key, or of a rarity number
// outside 0..5. Dropping one daily gift leaves 27 of the 28 needed.
INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardContentTest,
    ::testing::Values(
        BrokenCase{"rewards/MissionDefine.json", set("/missions/7/gift/code", "GOLD-DUST"),
                   "missions[7] \"CRAFT\": field gift: unknown material \"GOLD-DUST\""},
        BrokenCase{"rewards/MissionDefine.json", dropLast("/missions"),
                   "missions: no entry for \"COMPLETE-ALL\""},
        BrokenCase{"rewards/MissionData.json", set("/missions/0/code", "KILL-MONSTER"),
                   "missions[0] \"KILL-MONSTER\": field code: not a progress code of this book"},
        BrokenCase{"rewards/AchievementDefine.json", set("/achievements/0/numberStep", 0),
                   "achievements[0] \"KILL-MONSTER\": field numberStep: must be above 0"},
        BrokenCase{"rewards/AchievementDefine.json", set("/achievements/1/code", "KILL-MONSTER"),
                   "achievements[1] \"KILL-MONSTER\": field code: a second entry"},
        BrokenCase{"event/DailyGiftDefine.json", dropLast("/items"), "items: 27 entries, needs 28"},
        BrokenCase{"event/DailyGiftDefine.json", set("/items/6/code", "RING-KAIRO-GOLD"),
                   "items[6]: unknown equipment \"RING-KAIRO-GOLD\""},
        BrokenCase{"event/DailyGiftDefine.json", set("/items/5/code", "9"),
                   "items[5]: code \"9\" is not a rarity number 0..5"},
        BrokenCase{"event/VipGiftDefine.json", set("/stackGifts/2/items/2/code", "BRONZE-KEY"),
                   "stackGifts[2]: field items[2]: unknown key \"BRONZE-KEY\""},
        BrokenCase{"event/VideoGifts.json", set("/gifts/1/type", 7), "gifts[1]: type 7 is not a gift kind"},
        BrokenCase{"event/GrownGiftDefine.json", set("/growGifts/0/item/number", 0),
                   "growGifts[0]: field item: number 0 gives nothing"},
        BrokenCase{"shop/ShopDefine.json", set("/items/1/item/code", "IRON-KEY"),
                   "items[1]: field item: unknown key \"IRON-KEY\""},
        BrokenCase{"tutorial/TutorialData.json", set("/tutorials/1/type", 2),
                   "tutorials[1]: field type: needs 5"}));

// Most of these put one value just outside its rule: a bonus of -5 where 0..1000 is allowed,
// 2000000 items where the limit is 1000000, a price of 0 where money or rubies are due.
// GemPackage2 clashes with a gem pack, which shows that store ids must be unique across the shop's
// lists and not only within one. Dropping the last package removes the only NoAds one, and an
// empty stamina list is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Shop, RewardContentTest,
    ::testing::Values(
        BrokenCase{"shop/ShopDefine.json", set("/rubys/0/code", "GemPack1"),
                   "rubys[0]: field code: must be the kind's name"},
        BrokenCase{"shop/ShopDefine.json", set("/rubys/1/item/type", 0),
                   "rubys[1]: field item.type: a gem pack gives rubies (1)"},
        BrokenCase{"shop/ShopDefine.json", set("/rubys/1/firstTimeBonus", -5),
                   "rubys[1]: field firstTimeBonus: not 0..1000"},
        BrokenCase{"shop/ShopDefine.json", set("/packages/0/realDiscountPrice", 6),
                   "packages[0]: field realDiscountPrice: a discount must be above 0 and below realPrice"},
        BrokenCase{"shop/ShopDefine.json", set("/packages/1/productType", 7),
                   "packages[1]: field productType: not a package kind (1..6, 13, 14)"},
        BrokenCase{"shop/ShopDefine.json", dropLast("/packages"), "packages: no NoAds package"},
        BrokenCase{"shop/ShopDefine.json", set("/items/0/realPrice", 0),
                   "items[0]: field realPrice: a money offer needs a price above 0"},
        BrokenCase{"shop/ShopDefine.json", set("/items/1/code", "GemPackage2"),
                   "items[1]: field code: store id \"GemPackage2\" is used twice"},
        BrokenCase{"shop/ShopDefine.json", set("/items/2/item/number", 2000000),
                   "items[2]: field item.number: above 1000000"},
        BrokenCase{"shop/ShopDefine.json", set("/staminas/0/item/type", 1),
                   "staminas[0]: field item.type: a stamina offer gives energy (5)"},
        BrokenCase{"shop/ShopDefine.json", set("/staminas/1/price", 0),
                   "staminas[1]: field price: rubies to pay must be above 0"},
        BrokenCase{"shop/ShopDefine.json", set("/staminas", json::array()), "staminas: empty"}));

}  // namespace
