// Battles lost and continued from the result popup, as a player presses its
// buttons: however often the battle is continued, it comes to an end.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "app/Console.h"
#include "app/PlayLaunch.h"
#include "engine/core/SceneManager.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* rubyContinue = "Canvas/Result/PopupResult/Panel/GroupLose/BtnRuby";
constexpr const char* videoContinue = "Canvas/Result/PopupResult/Panel/GroupLose/BtnWatchVideo";

class ContinueTest : public ::testing::Test {
  protected:
    void TearDown() override { endGame(); }
    void endGame() {
        console_.reset();
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    /// A fresh game on a fresh data folder, its random source seeded.
    void startGame(unsigned seed) {
        endGame();
        dir_ = fs::temp_directory_path() / ("tw-continue-" + std::to_string(std::random_device{}()));
        app::Options options;
        options.dataDir = dir_;
        options.seeded = true;
        options.seed = seed;
        options.clock = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0);
        console_ = std::make_unique<app::Console>(options, out_);
    }
    /// Every line `script` prints.
    std::vector<std::string> run(const std::string& script) {
        out_.str("");
        console_->runScript(script);
        std::vector<std::string> lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    /// Fights the battle on screen to its result and returns its JSON line,
    /// or fails the test with what was printed instead.
    nlohmann::json fight() {
        const auto lines = run("fight bot");
        EXPECT_FALSE(lines.empty());
        if (lines.empty() || !lines.back().starts_with("{")) {
            ADD_FAILURE() << "the battle never ended: " << (lines.empty() ? "" : lines.back());
            return {{"result", "stuck"}};
        }
        return nlohmann::json::parse(lines.back());
    }
    /// Plays `level` on `difficulty` from the play button, continues every
    /// defeat by ruby three times and once by video, then goes home.
    /// Returns the result of each showing.
    std::vector<std::string> playContinuingEveryDefeat(const app::LevelChoice& level) {
        EXPECT_EQ(app::startLevel(console_->game(), level), std::nullopt);
        std::vector<std::string> results{fight()["result"]};
        for (const char* button : {rubyContinue, rubyContinue, rubyContinue, videoContinue}) {
            if (results.back() != "Lose") break;
            // A video answers when it has been watched: give it a moment.
            EXPECT_EQ(run(std::string("press ") + button + "; wait 0.5"), std::vector<std::string>{})
                << level.name();
            results.push_back(fight()["result"]);
        }
        run("press Canvas/Result/PopupResult/Panel/BtnHome; wait 1");
        return results;
    }

    fs::path dir_;
    std::ostringstream out_;
    std::unique_ptr<app::Console> console_;
};

// 1-10 on Hard for a new player, three ruby continues: with seed 4 a
// continued battle once ran for good (an enemy stood past a door after its
// reaction, or stood idle after the continue, or a defeat followed the
// victory).
TEST_F(ContinueTest, ThreeRubyContinuesOnOneTenHardComeToAnEnd) {
    startGame(4);
    ASSERT_EQ(app::startLevel(console_->game(), {1, 10, 2}), std::nullopt);
    run("call PlayerData.addRuby 1000");
    std::vector<std::string> results{fight()["result"]};
    for (int i = 0; i < 3 && results.back() == "Lose"; ++i) {
        EXPECT_EQ(run(std::string("press ") + rubyContinue), std::vector<std::string>{});
        results.push_back(fight()["result"]);
    }
    for (const auto& result : results) EXPECT_NE(result, "stuck");
    EXPECT_TRUE(results.back() == "Victory" || results.size() == 4u)
        << "every continue the rules allow was used";
}

// A new hero through every level of Hard, continuing each defeat as far as
// the rules allow: every battle comes to a result.
TEST_F(ContinueTest, EveryHardLevelContinuedEndsEachTime) {
    for (unsigned seed : {7u, 8u}) {
        startGame(seed);
        run("setint theFirstGamePlay 1; call PlayerData.addRuby 100000; call PlayerData.addEnergy 1000");
        int continued = 0;
        for (int map = 1; map <= 2; ++map)
            for (int level = 1; level <= 20; ++level) {
                const auto results = playContinuingEveryDefeat({map, level, 2});
                for (const auto& result : results)
                    EXPECT_NE(result, "stuck") << map << "-" << level << " seed " << seed;
                continued += static_cast<int>(results.size()) - 1;
                EXPECT_EQ(console_->game().engine().scenes().activeScene()->name(), "MainMenu")
                    << map << "-" << level << " seed " << seed;
            }
        EXPECT_GT(continued, 40) << "seed " << seed;  // the sweep did go through continues
    }
}

}  // namespace
