// Seeded mutation loops over everything that reads outside input: the store
// file reader, every stored model's loader, the designer-file loaders and the
// console; and random moves of the clock against the day rules. Each target runs a bounded number of rounds
// within a short time budget; a round that crashes or throws what it must not prints its input, which then
// belongs in the target's corpus folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/BattleRecording.h"
#include "app/Console.h"
#include "engine/core/Log.h"
#include "engine/store/PrefFile.h"
#include "engine/store/PrefStore.h"
#include "game/data/ContentLoader.h"
#include "game/data/EnemiesDefine.h"
#include "game/economy/GiftClaims.h"
#include "game/event/DailyGiftDefine.h"
#include "game/event/GrownGiftDefine.h"
#include "game/event/VideoGiftData.h"
#include "game/event/VipGiftDefine.h"
#include "game/items/Inventory.h"
#include "game/player/HighScore.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/MissionData.h"
#include "game/session/GameSession.h"
#include "game/shop/ShopDefine.h"
#include "game/skills/SkillData.h"
#include "game/tutorial/TutorialData.h"
#include "tests/fuzz/Mutator.h"
#include "tests/game/ContentCopy.h"
#include "tests/game/GameFixture.h"

namespace {

using namespace std::chrono_literals;

// The two literals are joined at compile time, so the build has to define TW_SOURCE_DIR as a
// quoted string.
const std::filesystem::path corpus = TW_SOURCE_DIR "/tests/fuzz/corpus";
constexpr auto budget = 2500ms;

/// The input of a failing round, short enough to read and copy.
std::string shown(const std::string& input) {
    return input.size() > 2000 ? input.substr(0, 2000) + "..." : input;
}

/// Keeps the log quiet while thousands of damaged inputs are rejected.
struct QuietLog {
    QuietLog() {
        engine::Log::setSink([](std::string_view, bool) {});
    }
    // Runs however the scope is left, also by an exception. It sets no sink at all, so one
    // installed before QuietLog does not come back.
    ~QuietLog() { engine::Log::setSink(nullptr); }
};

std::vector<std::string> modelSeeds() {
    std::vector<std::string> seeds = fuzz::readCorpus(corpus / "models");
    // The temporary vector lives until the loop ends and nobody else sees it, so its strings can
    // be moved out instead of copied.
    for (std::string& json : fuzz::readCorpus(TW_TESTDATA_DIR "/json-test-suite"))
        seeds.push_back(std::move(json));
    return seeds;
}

}  // namespace

TEST(StoreFileFuzz, AnyFileDecodesOrIsRejectedAndWhatDecodesRoundTrips) {
    fuzz::Mutator mutator(fuzz::readCorpus(corpus / "store"));
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tw-fuzz-store-" + std::to_string(::getpid()));
    QuietLog quiet;
    const int rounds = fuzz::runBounded(20000, budget, [&](int i) {
        const std::string input = mutator.next();
        if (auto entries = engine::PrefFile::decode(input)) {
            // Compares decoded entries, not bytes: a damaged input may decode and yet be written
            // back in another form. What counts is that writing and reading again loses nothing.
            // Input that is rejected passes simply by not crashing.
            EXPECT_EQ(engine::PrefFile::decode(engine::PrefFile::encode(*entries)), entries) << shown(input);
        }
        if (i % 200 == 0) {  // the whole opening path now and then: a thread and a few files each
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            // The temporary stream is closed at the end of this statement, so the whole input is
            // in the file before the store opens it.
            std::ofstream(folder / "prefs", std::ios::binary) << input;
            engine::PrefStore store(folder);
            // The change gives flush something to write, so the check shows that a store opened on
            // a damaged file can still be saved.
            store.setInt("GOLD", 1);
            EXPECT_TRUE(store.flush()) << shown(input);
        }
    });
    std::filesystem::remove_all(folder);
    // Fails when the loop did not run even once and so proved nothing.
    EXPECT_GT(rounds, 0);
    RecordProperty("rounds", rounds);
}

// Adds nothing to the fixture; it only gives the suite a name of its own.
class ModelFuzz : public GameFixture {};

TEST_F(ModelFuzz, EveryStoredModelLoadsOrStartsOverAndTheGameStarts) {
    const std::map<std::string, game::DataModel*> models = {{"PlayerData", data().playerData},
                                                            {"Inventory", data().inventory},
                                                            {"SkillData", data().skillData},
                                                            {"VideoGiftData", data().videoGiftData},
                                                            {"MissionData", data().missionData},
                                                            {"TutorialData", data().tutorialData},
                                                            {"AchievementData", data().achievementData},
                                                            {"Shop.ShopDefine", data().shopDefine},
                                                            {"Event.DailyGiftDefine", data().dailyGiftDefine},
                                                            {"Event.VipGiftDefine", data().vipGiftDefine},
                                                            {"Event.GrownGiftDefine", data().grownGiftDefine},
                                                            {"PlayerDefine", data().playerDefine},
                                                            {"EnemiesDefine", data().enemiesDefine}};
    fuzz::Mutator mutator(modelSeeds());
    {
        QuietLog quiet;
        const int rounds = fuzz::runBounded(5000, budget, [&](int) {
            auto it = models.begin();
            std::advance(it, static_cast<std::ptrdiff_t>(mutator.below(models.size())));
            const std::string input = mutator.next();
            if (mutator.below(20) == 0)
                store().setInt(it->first, static_cast<int>(input.size()));
            else
                store().setString(it->first, input);
            it->second->loadFromPref(game().assets());
            EXPECT_EQ(it->second->problem(game().assets()), "") << it->first << " took " << shown(input);
            // The level records are a plain key read by the level map.
            store().setString("highScore", input);
            game::HighScore::getInstance().reset();
            game::HighScore::getInstance().getRecord("1-1", 0);
        });
        EXPECT_GT(rounds, 0);
        RecordProperty("rounds", rounds);
    }
    // Whatever the rounds left in the store, the next start plays.
    restart();
    game().run(0.5);
    EXPECT_EQ(data().playerData->problem(game().assets()), "");
}

class DayRulesFuzz : public GameFixture {};

// Random moves of the clock, forwards and back, each followed by a start:
// only a date later than every date seen before is a new day. It opens one
// more calendar gift and renews the daily missions and the video steps;
// a date seen already, or one before it, opens and renews nothing.
TEST_F(DayRulesFuzz, ARandomSequenceOfClockMovesNeverPaysADayTwice) {
    const auto items = nlohmann::json::parse(
                           fuzz::readFile(game::ContentLoader::defaultRoot() / "event/DailyGiftDefine.json"))
                           .at("items");
    const auto paid = [&](const char* code, int days) {
        int sum = 0;
        for (int d = 0; d < days; ++d)
            if (items.at(d).at("code") == code) sum += items.at(d).at("number").get<int>();
        return sum;
    };
    fuzz::Mutator random({""});
    engine::DateTime now = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0);
    const auto dayOf = [](engine::DateTime t) {
        const auto c = t.civil();
        return (c.year * 13 + c.month) * 32 + c.day;
    };
    int latestDay = dayOf(now), newDays = 1;  // the first start is a first day
    auto& first = *data().playerData;
    const int gold = first.gold, ruby = first.ruby;
    std::string moves;
    QuietLog quiet;
    const int rounds = fuzz::runBounded(200, budget, [&](int) {
        // What a renewal would undo: every video step and some mission progress taken.
        data().videoGiftData->status.assign(data().videoGiftData->status.size(), 1);
        data().videoGiftData->save();
        data().missionData->addDone("KILL-MONS", 1);
        const int progress = data().missionData->missions.at(0).done;
        const int hours = static_cast<int>(random.below(24 * 9)) - 24 * 4;  // four days back to five ahead
        now = now.addSeconds(hours * 3600.0);
        moves += std::to_string(hours) + "h ";
        start(now);
        const bool newDay = dayOf(now) > latestDay;
        latestDay = std::max(latestDay, dayOf(now));
        newDays += newDay ? 1 : 0;
        SCOPED_TRACE("clock moves: " + moves);
        EXPECT_EQ(data().videoGiftData->status.at(0), newDay ? 0 : 1);
        EXPECT_EQ(data().missionData->missions.at(0).done, newDay ? 0 : progress);
        auto& player = *data().playerData;
        const int open = static_cast<int>(std::count(player.dailyGift.begin(), player.dailyGift.end(), 0) +
                                          std::count(player.dailyGift.begin(), player.dailyGift.end(), 1));
        EXPECT_EQ(open, std::min(newDays, 28));
        if (int day = player.getCanRewarDaily(); day != -1)
            game::GameSession::current().giftClaims().claimDailyGift(day);
        const int claimed = std::min(newDays, 28);
        EXPECT_EQ(player.gold - gold, paid("GOLD", claimed));
        EXPECT_EQ(player.ruby - ruby, paid("RUBY", claimed));
    });
    EXPECT_GT(rounds, 0);
    RecordProperty("rounds", rounds);
}

TEST(ContentFuzz, ADamagedDesignerFileStopsStartUpWithOneLine) {
    const std::vector<std::string> files = {"GameData/LevelData/1-1.json",
                                            "GameData/LevelData/2-20.json",
                                            "player/PlayerDefine.json",
                                            "skills/SkillDefine.json",
                                            "rewards/MissionDefine.json",
                                            "battle/EnemiesDefine.json",
                                            "items/MainItemsDefine.json",
                                            "event/DailyGiftDefine.json",
                                            "rigs/enemy.json",
                                            "rigs/hero.json",
                                            "rigs/pet.json",
                                            "rigs/effect.json",
                                            "battle/enemies/Grunt.json"};
    ContentCopy content;
    std::vector<std::string> originals;
    for (const auto& file : files) originals.push_back(fuzz::readFile(content.root() / file));
    fuzz::Mutator mutator(originals);
    const int rounds = fuzz::runBounded(400, budget, [&](int) {
        const std::size_t pick = mutator.below(files.size());
        fuzz::Mutator one({originals[pick]}, static_cast<std::uint32_t>(mutator.below(1u << 30)));
        const std::string input = one.next();
        std::ofstream(content.root() / files[pick], std::ios::binary) << input;
        const std::string error = content.loadError();
        if (!error.empty()) {
            EXPECT_EQ(error.rfind("bad content: ", 0), 0u) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        }
        std::ofstream(content.root() / files[pick], std::ios::binary) << originals[pick];
    });
    EXPECT_GT(rounds, 0);
    RecordProperty("rounds", rounds);
}

TEST(ConsoleFuzz, AnyScriptRunsOrStopsWithAMessage) {
    // Commands that run the game loop for a given time are left out: a
    // mutated "wait 99999" would only test patience.
    const std::vector<std::string> allowed = {"get",   "keys", "setint", "setfloat", "setstring", "delete",
                                              "clock", "call", "give",   "help",     "restart"};
    app::Options options;
    options.dataDir =
        std::filesystem::temp_directory_path() / ("tw-fuzz-console-" + std::to_string(::getpid()));
    options.headless = true;
    options.seeded = true;
    // A fixed clock takes the real time of day out of the run, so a failing script can be
    // repeated.
    options.clock = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0);
    std::ostringstream out;
    fuzz::Mutator mutator(fuzz::readCorpus(corpus / "console"));
    {
        QuietLog quiet;
        // One console serves all the rounds, so a script starts from whatever state the earlier
        // ones left behind.
        app::Console console(options, out);
        const int rounds = fuzz::runBounded(3000, budget, [&](int i) {
            const std::string input = mutator.next();
            for (const std::string& command : app::splitScript(input)) {
                // For a command without arguments find_first_of gives npos, and substr then takes
                // the whole text.
                const std::string name = command.substr(0, command.find_first_of(" \t"));
                if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) continue;
                // Restart is let through in rounds 0, 25, 50 and so on, which is at most 120 of
                // the 3000.
                if (name == "restart" && i % 25 != 0) continue;  // a whole start: now and then
                // Only ConsoleError is an accepted outcome. Another kind of exception leaves the
                // loop and fails the test.
                try {
                    console.runCommand(command);
                } catch (const app::ConsoleError&) {
                    // a malformed command: the script would stop with status 2
                }
            }
            // Drops the round's output, which would otherwise pile up over thousands of scripts.
            out.str("");
        });
        EXPECT_GT(rounds, 0);
        RecordProperty("rounds", rounds);
    }
    // Comes after the inner scope, so the console is gone before its data folder is removed.
    std::filesystem::remove_all(options.dataDir);
}

TEST(RecordingFuzz, AnyFileIsReadOrRefusedWithAReasonAndWhatIsReadRoundTrips) {
    fuzz::Mutator mutator(fuzz::readCorpus(corpus / "recordings"));
    const int rounds = fuzz::runBounded(20000, budget, [&](int) {
        const std::string input = mutator.next();
        try {
            const app::BattleRecording read = app::BattleRecording::parse(input);
            EXPECT_EQ(app::BattleRecording::parse(read.toJson()).toJson(), read.toJson()) << shown(input);
        } catch (const std::invalid_argument&) {
            // refused with its reason
        }
    });
    EXPECT_GT(rounds, 0);
    RecordProperty("rounds", rounds);
}
