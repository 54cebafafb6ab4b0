// The level definitions and enemy kinds checked at start-up, and the
// pre-play's way into a battle.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "game/battle/flow/PlayPath.h"
#include "game/data/ContentLoader.h"
#include "game/data/EnemiesDefine.h"
#include "game/data/GameAssets.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "tests/game/ContentCopy.h"

namespace {}  // namespace

// Loads the real content from the default root and reaches each level through the same name and
// path helpers, so a level that is missing or misnamed shows up as a null lookup.
TEST(BattleContent, FortyLevelsOfThreeTurnsWithBossesEveryFifthLevel) {
    game::GameAssets assets;
    assets.loadContent(game::ContentLoader(game::ContentLoader::defaultRoot()));
    ASSERT_EQ(assets.levels.size(), 40u);
    for (int map = 1; map <= 2; ++map) {
        for (int n = 1; n <= 20; ++n) {
            // The ASSERT must stay fatal, because the lines below dereference the pointer.
            const auto* level = assets.level(game::LevelData::assetPath(game::LevelData::levelName(map, n)));
            ASSERT_NE(level, nullptr) << map << "-" << n;
            EXPECT_FALSE(level->turn1.empty() || level->turn2.empty() || level->turn3.empty());
            // Holds for 5, 10, 15 and 20 on each map, eight levels in all. Other levels may have a
            // boss without failing here.
            if (n % 5 == 0) {
                EXPECT_TRUE(level->hasBoss()) << level->code;
            }
            EXPECT_GT(level->gold, 0);
            EXPECT_GT(level->exp, 0);
        }
    }
    EXPECT_GE(assets.enemiesDefine->list.size(), 6u);
}

// Each case breaks one field of one file and expects the load error to contain the given text, so
// the wording of these messages is part of what is tested.
TEST(BattleContent, BadLevelDataStopsStartUpNamingFileAndField) {
    // `from` is a regular expression, hence the escaped brackets and \\d+, while `to` is the text
    // put in its place.
    struct Case {
        std::string file, from, to, expected;
    };
    // An edit either swaps a value or pushes one in at the front. In 2-8, the extra 1 makes three
    // elements, which cannot be split into pairs.
    const std::vector<Case> cases = {
        {"GameData/LevelData/1-3.json", "\"Grunt\"", "\"Nobody\"",
         "GameData/LevelData/1-3.json: turn1[0] \"Nobody\": no such enemy"},
        {"GameData/LevelData/1-4.json", "\"turn2\": \\[", "\"turn2\": [\"Grunt\",",
         "GameData/LevelData/1-4.json: turn2: "},
        {"GameData/LevelData/2-7.json", "\"materialTurn1\": \\[\\s*\\d+", "\"materialTurn1\": [13",
         "2-7.json: materialTurn1[0]: material id 13"},
        {"GameData/LevelData/2-8.json", "\"materialTurn2\": \\[", "\"materialTurn2\": [1,",
         "2-8.json: materialTurn2: 3 elements, needs whole pairs"},
        {"GameData/LevelData/1-9.json", "\"scroll\": \\[\\s*\\d+", "\"scroll\": [31",
         "1-9.json: scroll[0]: no scroll with id 31"},
        {"GameData/LevelData/1-10.json", "\"boss\": \\[", "\"boss\": [\"Brute\",\"x\",\"3\",",
         "1-10.json: boss[0] \"Brute\": count \"x\""},
        {"battle/EnemiesDefine.json", "\"hp\": \\d+", "\"hp\": 0",
         "battle/EnemiesDefine.json: list[0] \"Grunt\": field hp"},
    };
    // A fresh copy for each case keeps an earlier broken file from causing the error that a later
    // case reads.
    for (const auto& c : cases) {
        ContentCopy copy;
        copy.editText(c.file, c.from, c.to);
        EXPECT_THAT(copy.loadError(), ::testing::HasSubstr(c.expected)) << c.file;
    }
}

// The whole array is replaced by a lone name with no count. That must load without an error,
// unlike the unreadable count "x" in the 1-10 case above.
TEST(BattleContent, BossArrayOfOneElementMeansNoBoss) {
    ContentCopy copy;
    copy.editText("GameData/LevelData/1-5.json", "\"boss\": \\[[^\\]]*\\]", "\"boss\": [\"Brute\"]");
    EXPECT_EQ(copy.loadError(), "");
}

class PlayPathTest : public GameFixture {};

// One call both charges and counts: 25 - 10 leaves 15, and playCount goes up by one.
TEST_F(PlayPathTest, PlayCostsTenEnergyAndCountsThePlay) {
    auto& player = *data().playerData;
    player.energy = 25;
    const int plays = player.playCount;
    game::PlayPath path(*data().playerData, *data().inventory);
    EXPECT_EQ(path.play(), game::PlayPath::Outcome::Started);
    EXPECT_EQ(player.energy, 15);
    EXPECT_EQ(player.playCount, plays + 1);
}

TEST_F(PlayPathTest, TooLittleEnergySpendsAndCountsNothing) {
    auto& player = *data().playerData;
    // One below the price of ten, so this is the highest energy that must still be refused.
    player.energy = 9;
    const int plays = player.playCount;
    game::PlayPath path(*data().playerData, *data().inventory);
    EXPECT_EQ(path.play(), game::PlayPath::Outcome::NotEnoughEnergy);
    EXPECT_EQ(player.energy, 9);
    EXPECT_EQ(player.playCount, plays);
}

TEST_F(PlayPathTest, NearlyFullMaterialSlotsWarnFirstAndIgnoreStillPays) {
    auto& player = *data().playerData;
    player.energy = 30;
    auto& inventory = *data().inventory;
    // Closes open slots one by one until the free count drops below the limit. The loop ends only
    // because the free count follows currentOpenSlotResource down.
    while (inventory.getFreeSlotResource() >= game::PlayPath::freeSlotsNeeded)
        inventory.currentOpenSlotResource -= 1;
    game::PlayPath path(*data().playerData, *data().inventory);
    // The warning comes before the charge, so energy is still 30. checkSlotFrom remembers which
    // action was held back, and onIgnore() then carries it out and pays, leaving 20.
    EXPECT_EQ(path.play(), game::PlayPath::Outcome::OutOfSlots);
    EXPECT_EQ(path.checkSlotFrom, "PLAY");
    EXPECT_EQ(player.energy, 30);
    EXPECT_EQ(path.onIgnore(), game::PlayPath::Outcome::Started);
    EXPECT_EQ(player.energy, 20);
}
