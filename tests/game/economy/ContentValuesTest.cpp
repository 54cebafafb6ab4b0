// Designer files that are well-formed JSON of the right types but would
// break the game: each stops start-up with one line "bad content: FILE:
// FIELD: reason", FILE relative to the content folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/data/ContentLoader.h"
#include "game/services/ads/AdsConfig.h"
#include "tests/game/ContentCopy.h"

namespace {

using nlohmann::json;

// One broken file: the edit that breaks it and the end of the line it must produce. The two char
// pointers are kept without copying the text, so they must point to literals or other storage that
// outlives the test run.
struct ValueCase {
    const char* file;
    std::function<void(json&)> breakIt;
    const char* says;  // after "bad content: FILE: "
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// ValueCase. Without it, a failing case would be listed as the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.file << ": " << c.says;
}

// Returns an edit that runs later, inside the test, so the path and the value are captured by
// copy. The path is a JSON pointer: /turn1/1 is the element at index 1 of turn1. Assigning through
// a missing member creates it, so a misspelled path adds a new member instead of failing.
auto set(const char* pointer, json value) {
    return [pointer, value](json& doc) { doc[json::json_pointer(pointer)] = value; };
}
// The value is copied to the new name before the old one is erased; the other order would lose it.
// The two names must differ, or the erase would remove the member just written.
auto rename(const char* pointer, const char* from, const char* to) {
    return [=](json& doc) {
        json& object = doc[json::json_pointer(pointer)];
        object[to] = object[from];
        object.erase(from);
    };
}

class ContentValuesTest : public ::testing::TestWithParam<ValueCase> {
  protected:
    // GoogleTest builds a new fixture object for each case, so each one edits its own ContentCopy
    // and no fault carries over into the next.
    ContentCopy content_;
};

}  // namespace

TEST_P(ContentValuesTest, StartUpStopsNamingFileAndMember) {
    const ValueCase& c = GetParam();
    content_.editJson(c.file, c.breakIt);
    const std::string error = content_.loadError();
    // The whole line is compared, not just a part, so a change in wording, in a range or in the
    // order in which checks report their faults shows up here. Content that loads in spite of the
    // edit fails as well, since its result cannot equal the expected line.
    EXPECT_EQ(error, std::string("bad content: ") + c.file + ": " + c.says);
}

// Turn lists hold pairs in one flat array, a name or number followed by its amount. Changing
// /turn1/1 therefore alters the count of the first pair, and the message calls it turn1[0]. The
// counts in turn1 are strings that hold numbers, so "0" passes as a type and fails on its range of
// 1..50.
INSTANTIATE_TEST_SUITE_P(
    Values, ContentValuesTest,
    ::testing::Values(
        ValueCase{"GameData/LevelData/1-1.json", set("/materialTurn1", json::array({1, 1000000})),
                  "materialTurn1[0]: amount 1000000 is outside 1..100"},
        ValueCase{"GameData/LevelData/1-1.json", set("/turn1/1", "0"),
                  "turn1[0] \"Grunt\": count 0 is outside 1..50"},
        ValueCase{"GameData/LevelData/1-1.json", set("/turn1/1", "999999"),
                  "turn1[0] \"Grunt\": count 999999 is outside 1..50"},
        ValueCase{"GameData/LevelData/1-1.json", set("/gold", -5), "gold: outside 0..1000000"},
        ValueCase{"rewards/MissionData.json", set("/missions/0/done", -1),
                  "missions[0] \"KILL-MONS\".done: -1 is outside 0..50"},
        ValueCase{"rewards/AchievementData.json", set("/achievements/0/curStep", 1000000),
                  "achievements[0] \"KILL-MONSTER\".curStep: must be 0"},
        ValueCase{"tutorial/TutorialData.json", set("/tutorials/0/status", 99),
                  "tutorials[0].status: 99 is outside 0..1"},
        ValueCase{"skills/SkillDefine.json", set("/skillActives/0/coolDowns/0", 2147483647),
                  "skillActives[0] \"NORMAL-ATK\": field coolDowns[0]: 2147483647 is outside 0..3600"},
        ValueCase{"skills/SkillData.json", set("/skillSaves/1/level", 11),
                  "skillSaves[1] \"TORNADO\".level: 11 is outside 0..10"}));

// Numbers a designer could not mean, each of which the game would show or play with.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ContentValuesTest,
    ::testing::Values(
        ValueCase{"battle/EnemiesDefine.json", set("/list/0/exp", 2147483647),
                  "list[0] \"Grunt\": field exp: 2147483647 is outside 0..1000000"},
        ValueCase{"battle/EnemiesDefine.json", set("/list/0/increase", 1.5),
                  "list[0] \"Grunt\": field hp: grows beyond 1000000000 by level 99"},
        ValueCase{"battle/EnemiesDefine.json", set("/list/0/speed", -1),
                  "list[0] \"Grunt\": field speed: outside 0..100 (above 0)"},
        ValueCase{"player/PlayerDefine.json", set("/increHpPerLevel", 2147483647),
                  "entry bases: field baseHp/increHpPerLevel: growth outside 0..100 percent"},
        ValueCase{"player/PlayerDefine.json", set("/increDamagePerLevel", 20),
                  "entry bases: field baseDamage/increDamagePerLevel: grows beyond 100000000 by level 99"},
        ValueCase{"player/PlayerDefine.json", set("/increDefPerLevel", -3),
                  "entry bases: field baseDef/increDefPerLevel: growth outside 0..100 percent"},
        ValueCase{"skills/SkillDefine.json", set("/skillPassives/0/goldUp", -1),
                  "skillPassives[0] \"ADD-HP\": field goldUp: -1 is outside 0..1000"},
        ValueCase{"battle/enemies/Grunt.json", set("/posYBefore", -2147483648.0),
                  "posYBefore: -2147483648 is outside -20..20"},
        ValueCase{"battle/enemies/Grunt.json", set("/timeDelayEffect", -1),
                  "timeDelayEffect: -1 is outside 0..10"},
        ValueCase{"battle/enemies/Grunt.json", set("/clipHit", "flinch"),
                  "clip \"flinch\": not in rig \"enemy\""},
        ValueCase{"battle/enemies/ShieldManBoss.json", set("/boxes/0/centerX", 1e9),
                  "boxes[0].centerX: 1000000000 is outside -20..20"},
        ValueCase{
            "items/MainItemsDefine.json", set("/mainItem/0/optionItem/0/value", -50),
            "entry mainItem[0] \"ARMOR-KAIRO-WHITE\": field optionItem[0].value: -50 is outside 0..1000000"},
        ValueCase{"items/NItemDefine.json", set("/costToUpgrade/0/ruby/0", 2147483647),
                  "entry costToUpgrade[0] (WHITE): field ruby[0]: 2147483647 is outside 1..100000000"},
        ValueCase{"event/DailyGiftDefine.json", set("/items/0/number", 2147483647),
                  "items[0]: number 2147483647 is above 100000000"},
        ValueCase{"rewards/MissionDefine.json", set("/missions/0/number", 2147483647),
                  "missions[0] \"KILL-MONS\": field number: 2147483647 is outside 1..1000000000"},
        ValueCase{"rigs/hero.json", rename("/clips", "punchCombo", "punch4"),
                  "clips: no clip \"punchCombo\""},
        ValueCase{"rigs/pet.json", rename("/clips", "fly", "glide"), "clips: no clip \"fly\""},
        ValueCase{"rigs/effect.json", rename("/clips", "beam", "laser"), "clips: no clip \"beam\""},
        ValueCase{"rigs/pet.json", set("/palette/body", "#GGGGGG"), "palette 'body': bad colour '#GGGGGG'"}));

// A rename causes two faults at once, a member that is gone and one that is unknown. The line must
// name the unknown one, since that shows the designer the misspelling itself. Names are compared
// by case: baseHP is not accepted for baseHp.
INSTANTIATE_TEST_SUITE_P(
    UnknownMembers, ContentValuesTest,
    ::testing::Values(
        ValueCase{"player/PlayerDefine.json", rename("", "baseHp", "baseHP"), "baseHP: unknown member"},
        ValueCase{"items/MainItemsDefine.json", rename("/mainItem/0", "sellValue", "sellvalue"),
                  "mainItem[0].sellvalue: unknown member"},
        ValueCase{"battle/EnemiesDefine.json", rename("/list/0", "_name", "_nme"),
                  "list[0]._nme: unknown member"},
        ValueCase{"GameData/LevelData/1-1.json", rename("", "turn1", "trun1"), "trun1: unknown member"}));

TEST(ContentMessageTest, ALongValueIsCutAndTheLineStaysOne) {
    ContentCopy content;
    // The code becomes 1048576 letters followed by a line break and more text. The message has to
    // quote the start of the value without carrying either its length or its second line.
    content.editJson("GameData/LevelData/1-1.json",
                     set("/code", std::string(1 << 20, 'x') + "\nsecond line"));
    const std::string error = content.loadError();
    EXPECT_THAT(error, ::testing::StartsWith("bad content: GameData/LevelData/1-1.json: code \"xxx"));
    // The limit covers the complete line, with the prefix, file name and reason, and not only the
    // quoted value.
    EXPECT_LT(error.size(), 300u);
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(ContentMessageTest, AFaultyRigIsNamedByItsOwnFile) {
    ContentCopy content;
    // The fault lies inside one clip of the rig, so this edit walks down to the duration directly.
    // The line must still begin with the rig's own file and not with a file that uses the rig.
    content.editJson("rigs/enemy.json", [](json& rig) { rig["clips"]["idle"]["duration"] = -1; });
    const std::string error = content.loadError();
    EXPECT_THAT(error, ::testing::StartsWith("bad content: rigs/enemy.json: "));
    EXPECT_EQ(error.find(TW_SOURCE_DIR), std::string::npos) << "no absolute path";
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(ContentMessageTest, AnAdPauseBelowZeroIsRefused) {
    ContentCopy content;
    content.editJson("ads/AdsConfig.json", set("/InterstitialIntervalSeconds", -1));
    try {
        // The ads settings are loaded directly through their own ContentLoader, so the text is
        // read from the ContentError thrown here and not from loadError.
        game::Services::Ads::AdsConfig::load(game::ContentLoader(content.root()));
        // Reached only when the bad value is accepted. FAIL records the failure and returns
        // without throwing, so the handler below does not hide it; an exception of another type
        // would escape and fail the test too.
        FAIL() << "loaded";
    } catch (const game::ContentError& e) {
        EXPECT_STREQ(e.what(),
                     "bad content: ads/AdsConfig.json: InterstitialIntervalSeconds: -1 is outside 0..86400");
    }
}
