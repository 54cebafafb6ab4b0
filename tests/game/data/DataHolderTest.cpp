/*
 * Starts the game repeatedly on one store and checks what the data root leaves there: the models,
 * the date stamps of the daily rules and the choices held class-wide. Most tests follow the same
 * path: read or alter stored texts, restart, then compare the store or the loaded models. The date
 * is chosen by dropping the current run and calling `start` with another day, in that order. The
 * log sink and the selection are not tied to one run, so a test that sets a sink has to remove it
 * again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/EnemiesDefine.h"
#include "game/data/Prefs.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "tests/game/GameFixture.h"
#include "tests/game/data/ModelKeys.h"

namespace {

// Under each of these keys a daily rule stores the date it last ran, month first: "12/20/2026" is
// the day of the fixture's first start.
const char* const dayKeys[] = {"VIDEOGIFT", "MISSIONDAILY", "STACKGIFT", "DAILYGIFT"};
using game::test::modelKeys;

// Covers the whole store, not just the models, so an unexpected extra key also shows up as a
// difference. `formatted` gives a text for entries of other types too, and the map makes the order
// of `keys()` irrelevant.
std::map<std::string, std::string> snapshot(engine::PrefStore& store) {
    std::map<std::string, std::string> all;
    for (const auto& key : store.keys()) all[key] = store.formatted(key);
    return all;
}

}  // namespace

class DataHolderTest : public GameFixture {};

TEST_F(DataHolderTest, FirstRunStoresEveryModelAndStampsEveryDailyRule) {
    for (const char* key : modelKeys) {
        EXPECT_TRUE(store().hasKey(key)) << key;
        EXPECT_EQ(store().getString(key).front(), '{') << key;
    }
    for (const char* key : dayKeys) EXPECT_EQ(store().getString(key), "12/20/2026") << key;
}

TEST_F(DataHolderTest, RestartOnTheSameDayChangesNothing) {
    const auto before = snapshot(store());
    restart();
    EXPECT_EQ(snapshot(store()), before);
}

TEST_F(DataHolderTest, FirstStartOnALaterDayRunsTheDailyRulesOnce) {
    // The old run has to be gone before another one starts on the same store.
    run_.reset();
    start(engine::DateTime::fromCivil(2026, 12, 27, 8, 0, 0));  // a week later
    // After a gap of seven days the stamps jump straight from the 20th to the 27th, the day of
    // this start.
    for (const char* key : dayKeys) EXPECT_EQ(store().getString(key), "12/27/2026") << key;
}

// Starts alternating between a day and the one before it: only the first
// start on the later day runs the day rules; going back runs nothing.
TEST_F(DataHolderTest, AClockSetBackRunsNoDayRule) {
    // Ends the current run and starts a new one at 8:00 on day `d` of the same month.
    const auto day = [this](int d) {
        run_.reset();
        start(engine::DateTime::fromCivil(2026, 12, d, 8, 0, 0));
    };
    day(21);
    const auto afterLaterDay = snapshot(store());
    for (const char* key : dayKeys) EXPECT_EQ(store().getString(key), "12/21/2026") << key;
    // The starts go 20, 21, 20, 21. If going back rewrote the stamp to the 20th, the following
    // 21st would look like a new day and hand out its daily effects again. Keeping the stamp at
    // 12/21 prevents that.
    for (int round = 0; round < 2; ++round) {
        day(20);
        EXPECT_EQ(snapshot(store()), afterLaterDay) << "back to the 20th, round " << round;
        day(21);
        EXPECT_EQ(snapshot(store()), afterLaterDay) << "the 21st again, round " << round;
    }
}

TEST_F(DataHolderTest, ASecondDataRootIsRemovedAndTheModelsStayTheSame) {
    auto* first = game::DataHolder::Instance();
    auto* player = first->playerData;
    auto& other = game().engine().scenes().activeScene()->createObject("AnotherRoot");
    other.addComponent<game::DataHolder>(game().assets(), false);
    // One frame is run before the checks, so a removal that waits for the frame to finish has
    // taken place.
    game().run(1.0 / 60);
    EXPECT_EQ(game::DataHolder::Instance(), first);
    // Compares addresses, so a player model that was loaded anew would be noticed even if its
    // values were equal.
    EXPECT_EQ(game::DataHolder::Instance()->playerData, player);
    EXPECT_EQ(game().engine().scenes().activeScene()->find("AnotherRoot"), nullptr);
}

TEST_F(DataHolderTest, AnUnreadableModelIsKeptAsideAndOnlyThatModelStartsOver) {
    const std::string inventory = store().getString("Inventory");
    store().setString("PlayerData", "{\"level\":3,");  // torn JSON
    std::vector<std::string> errors;
    // The sink refers to the local `errors` and is therefore taken off right after the restart.
    engine::Log::setSink([&](std::string_view line, bool isError) {
        if (isError) errors.emplace_back(line);
    });
    restart();
    engine::Log::setSink(nullptr);
    EXPECT_EQ(store().getString("PlayerData.corrupt"), "{\"level\":3,");
    EXPECT_EQ(store().getString("PlayerData").front(), '{');
    EXPECT_EQ(store().getString("Inventory"), inventory);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("PlayerData"), std::string::npos);
}

TEST_F(DataHolderTest, AnOldEnemyTableGainsTheKindsAddedSinceAndKeepsItsRows) {
    auto table = nlohmann::json::parse(store().getString("EnemiesDefine"));
    // A reference into `table`, so the edits below are part of the text dumped later.
    auto& rows = table["list"];
    // Copied into a string of its own, because the row it comes from is erased on the next line.
    const std::string added = rows.back()["_name"];
    rows.erase(rows.size() - 1);  // a save made before that kind existed
    rows[0]["hp"] = 4321;         // and a row as that save keeps it
    const std::string first = rows[0]["_name"];
    store().setString("EnemiesDefine", table.dump());
    restart();
    ASSERT_NE(data().enemiesDefine->getEnemies(added), nullptr);
    EXPECT_EQ(data().enemiesDefine->getEnemies(first)->hp, 4321);
    // Searching with the quotes around it matches the whole name, not a longer name that merely
    // contains it.
    EXPECT_NE(store().getString("EnemiesDefine").find("\"" + added + "\""), std::string::npos)
        << "stored again";
}

// The selection is reached through a static function and outlives a single run, so without
// clearing, a restarted game would begin with map 2 chosen.
TEST_F(DataHolderTest, RestartClearsTheClassWideChoices) {
    game::DataHolder::selection().selectedMap = 2;
    game::DataHolder::selection().showUpgradeItem = true;
    restart();
    EXPECT_EQ(game::DataHolder::selection().selectedMap, 0);
    EXPECT_FALSE(game::DataHolder::selection().showUpgradeItem);
}
