// Whole battles through the console's `battle` command, played by the bot.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "app/Console.h"
#include "engine/core/SceneManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace fs = std::filesystem;

namespace {

// Runs console scripts against a real game and checks the lines they print. Each test gets its own
// data folder, and the fixed random seed and clock keep those two inputs the same from run to run.
class BotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random suffix keeps test processes running side by side out of each other's saved
        // data.
        dir_ = fs::temp_directory_path() / ("tw-bot-" + std::to_string(std::random_device{}()));
        app::Options options;
        options.dataDir = dir_;
        options.seeded = true;
        options.seed = 11;
        options.clock = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0);
        console_ = std::make_unique<app::Console>(options, out_);
    }
    void TearDown() override {
        // The console goes first, so the game is gone before its data folder is deleted.
        console_.reset();
        fs::remove_all(dir_);
    }
    /// The JSON lines printed by `script`.
    std::vector<nlohmann::json> battle(const std::string& script) {
        // The console writes to the same stream throughout, so clearing it here leaves only this
        // script's output to parse.
        out_.str("");
        console_->runScript(script);
        std::vector<nlohmann::json> lines;
        std::istringstream in(out_.str());
        // A line that opens with a brace is parsed as an object; any other, such as "error:
        // NO_BATTLE", becomes a JSON string, so tests can compare both kinds in one vector.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.starts_with("{") ? nlohmann::json::parse(line) : nlohmann::json(line));
        return lines;
    }
    // Looked up on every call rather than kept, because a test may replace the console and with it
    // the running game.
    game::PlayerData& player() { return *game::DataHolder::Instance()->playerData; }

    fs::path dir_;
    // Declared before the console that writes to it, so it is destroyed after it.
    std::ostringstream out_;
    std::unique_ptr<app::Console> console_;
};

TEST_F(BotTest, FreshStorePlaysTheTutorialThenWinsOneOne) {
    const int energy = player().energy;
    // With theFirstGamePlay not set beforehand, this one command prints two lines: the tutorial's,
    // then that of the real 1-1.
    const auto lines = battle("battle 1-1 0 bot");
    ASSERT_EQ(lines.size(), 2u) << out_.str();
    EXPECT_EQ(lines[0]["result"], "Tutorial");
    EXPECT_EQ(lines[0]["gold"], 0);  // nothing drops in the tutorial
    EXPECT_EQ(lines[1]["result"], "Victory");
    EXPECT_EQ(lines[1]["level"], "1-1");
    EXPECT_GE(lines[1]["stars"].get<int>(), 1);
    EXPECT_GT(lines[1]["kills"].get<int>(), 0);
    EXPECT_GT(lines[1]["exp"].get<int>(), 0);
    EXPECT_EQ(player().energy, energy - 10);  // one play, the tutorial included
    EXPECT_EQ(console_->game().engine().scenes().activeScene()->name(), "MainMenu");
    EXPECT_GE(player().gold, lines[1]["gold"].get<int>());
}

TEST_F(BotTest, NewHeroLosesALateHardLevel) {
    // Setting theFirstGamePlay to 1 skips the tutorial, and setint prints nothing, so a single
    // line is expected.
    const auto lines = battle("setint theFirstGamePlay 1; battle 2-18 2 bot");
    ASSERT_EQ(lines.size(), 1u) << out_.str();
    EXPECT_EQ(lines[0]["result"], "Lose");
    EXPECT_EQ(lines[0]["stars"], 0);
    EXPECT_EQ(lines[0]["heroHp"].get<int>(), 0);
    EXPECT_EQ(console_->game().engine().scenes().activeScene()->name(), "MainMenu");
}

TEST_F(BotTest, IdleHeroStartsTheTurnButNeverFightsAndLoses) {
    // The loss with no kills shows that the turn did start: the enemies came and brought an idle
    // hero down to 0 HP.
    const auto lines = battle("setint theFirstGamePlay 1; battle 1-1 0 idle");
    ASSERT_EQ(lines.size(), 1u) << out_.str();
    EXPECT_EQ(lines[0]["result"], "Lose");
    EXPECT_EQ(lines[0]["kills"], 0);
    EXPECT_EQ(lines[0]["heroHp"], 0);
}

// The analytics hear of each battle as it starts and ends, and of the
// in-battle tutorial as it begins and as its turn is cleared, in that order.
TEST_F(BotTest, TheEventLogFollowsTheTutorialAndEveryBattle) {
    using nlohmann::json;
    // Name and parameters are kept in log order, so the comparison at the end checks sequence as
    // well as content.
    std::vector<std::pair<std::string, json>> seen;
    for (const json& line : battle("battle 1-1 0 bot; battle 1-2 1 idle; events")) {
        if (!line.is_object() || !line.contains("name")) continue;  // a battle's report
        const std::string name = line["name"];
        if (name.starts_with("level_") || name.starts_with("tutorial_"))
            seen.emplace_back(name, line["params"]);
    }
    const json tutorial = {{"TutorialName", "GamePlay"}};
    const json oneOne = {{"level_name", "1-1"}, {"level_difficult", 0}};
    const json oneTwo = {{"level_name", "1-2"}, {"level_difficult", 1}};
    // Takes the level by value, so adding the status leaves oneOne and oneTwo unchanged for the
    // level_start entries.
    auto status = [](json level, const char* s) {
        level["level_status"] = s;
        return level;
    };
    // Level 1-1 starts twice because the tutorial is played in it first; that first start has no
    // level_status of its own, only tutorial_complete.
    const std::vector<std::pair<std::string, json>> expected = {
        {"tutorial_begin", tutorial},
        {"level_start", oneOne},
        {"tutorial_complete", tutorial},
        {"level_start", oneOne},
        {"level_status", status(oneOne, "Victory")},
        {"level_start", oneTwo},
        {"level_status", status(oneTwo, "Lose")},
    };
    EXPECT_EQ(seen, expected);
}

// A hero too strong to level up (so no bonus joins the takings) wins 1-1:
// the store gains exactly what the battle's line reports, however the coins
// fell around the result.
TEST_F(BotTest, TheBattleLineReportsWhatTheStoreGained) {
    // Several seeds vary the drops, so the bookkeeping is checked against more than one set of
    // takings.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        app::Options options;
        // A subfolder per seed gives every pass a fresh store, and TearDown removes them all along
        // with the parent.
        options.dataDir = dir_ / std::to_string(seed);
        options.seeded = true;
        options.seed = seed;
        options.clock = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0);
        // Assigning alone would build the new console before destroying the old one, leaving two
        // games alive at once.
        console_.reset();  // one game at a time
        console_ = std::make_unique<app::Console>(options, out_);
        // The experience is added before any reading below, so whatever levelling up brings is
        // already in the starting amounts.
        battle("setint theFirstGamePlay 1; call PlayerData.addExp 900000000");
        auto& inventory = *game::DataHolder::Instance()->inventory;
        const int gold = player().gold, ruby = player().ruby, level = player().level;
        const size_t scrolls = inventory.scrollItems.size();
        std::map<int, int> materials;
        // The report keys materials from 1 to 12, while makeAResItem counts from 0, hence id - 1.
        // The item is made only to learn the code the inventory is searched by.
        for (int id = 1; id <= 12; ++id)
            materials[id] = inventory.getAllResByCode(
                game::ItemFactory::makeAResItem(*game::DataHolder::Instance()->mainItemsDefine, id - 1, 1)
                    .code);

        const auto lines = battle("battle 1-1 0 bot");
        ASSERT_EQ(lines.size(), 1u) << out_.str();
        const auto& line = lines[0];
        ASSERT_EQ(line["result"], "Victory") << "seed " << seed;
        // An unchanged level confirms that no level-up bonus is mixed into the differences checked
        // next.
        ASSERT_EQ(player().level, level);
        // The star bonus is reported apart from the gold picked up, so the store's gain is the sum
        // of both.
        EXPECT_EQ(player().gold - gold, line["gold"].get<int>() + line["starBonus"].get<int>())
            << "seed " << seed;
        EXPECT_EQ(player().ruby - ruby, line["rubies"].get<int>()) << "seed " << seed;
        EXPECT_EQ(inventory.scrollItems.size() - scrolls, line["scrolls"].size()) << "seed " << seed;
        for (int id = 1; id <= 12; ++id) {
            const int gained =
                inventory.getAllResByCode(
                    game::ItemFactory::makeAResItem(*game::DataHolder::Instance()->mainItemsDefine, id - 1, 1)
                        .code) -
                materials[id];
            // A material that did not drop may be absent from the report; it then counts as 0 and
            // must match an unchanged inventory.
            const auto reported = line["materials"].value(std::to_string(id), 0);
            EXPECT_EQ(gained, reported) << "material " << id << " seed " << seed;
        }
    }
}

TEST_F(BotTest, RefusalsAndBadArguments) {
    // A play costs 10, so 5 is too little; the refusal must also leave those 5 untouched.
    player().energy = 5;
    EXPECT_EQ(battle("battle 1-1 0 bot"), std::vector<nlohmann::json>{"error: NOT_ENOUGHT_ENERGY"});
    EXPECT_EQ(player().energy, 5);
    // Bad arguments are checked through runCommand, where they surface as a ConsoleError: here a
    // level, a difficulty and a mode that are not accepted.
    EXPECT_THROW(console_->runCommand("battle 3-1 0"), app::ConsoleError);
    EXPECT_THROW(console_->runCommand("battle 1-1 3"), app::ConsoleError);
    EXPECT_THROW(console_->runCommand("battle 1-1 0 fast"), app::ConsoleError);
    EXPECT_EQ(battle("fight"),
              std::vector<nlohmann::json>{"error: NO_BATTLE"});  // the menu, no battle coming
    EXPECT_THROW(console_->runCommand("fight fast"), app::ConsoleError);
}

// A battle stopped mid-fight stays on screen; a second one is refused and
// charges nothing, and the first still ends with its own line.
TEST_F(BotTest, ABattleOnScreenRefusesASecondOne) {
    battle("setint theFirstGamePlay 1");
    // Each of the three commands prints one line: the chosen level, the accepted play, and
    // "fighting" because the fight stopped before a result.
    ASSERT_EQ(battle("call SelectLevel.selectLevel 0; call PrePlay.play; fight bot 3"),
              (std::vector<nlohmann::json>{"1-1", "ok", "fighting"}));
    // Read after the first battle has been paid for, so any difference later could only come from
    // the refused one.
    const int energy = player().energy;
    EXPECT_EQ(battle("battle 1-2 0 bot"), std::vector<nlohmann::json>{"error: BATTLE_RUNNING"});
    EXPECT_EQ(player().energy, energy);
    // Given no limit this time, the fight runs to its end, and the line still names 1-1 rather
    // than the refused 1-2.
    const auto lines = battle("fight bot");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["level"], "1-1");
    EXPECT_GE(lines[0]["kills"].get<int>(), 0);
}

}  // namespace
