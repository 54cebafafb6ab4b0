/*
 * Runs analytics calls through a whole headless game and checks what the house ads network's event
 * log holds afterwards. Each call goes through the analytics manager into the log, which keeps a
 * list for the current run and appends one JSON line per event to events.jsonl in the data folder.
 * The list and the file are compared with each other, and a restart shows that they have different
 * lifetimes.
 */
#include <fstream>

#include "tests/game/services/ServicesFixture.h"

namespace {

using E = game::AnalyticsManager::Events;
using P = game::AnalyticsManager::Parameters;
using Json = nlohmann::ordered_json;

class AnalyticsRun : public ServicesFixture {};

TEST_F(AnalyticsRun, EventsReachTheEventLogUnderTheirWireNames) {
    auto& a = analytics();
    a.LevelStart("1-1", 0);
    a.LevelStatus("2-5", 2, "Victory");
    a.TutorialBegin("GamePlay");
    a.TutorialComplete("GamePlay");
    // A skipped tutorial is logged as tutorial_complete too; only the extra tutorial_step tells
    // the two apart.
    a.TutorialSkip("Inventory", 3);
    a.RateUs("GameResult");
    // The space in a free-text name becomes an underscore, so "level start" comes out as
    // level_start.
    a.LogEvent("level start");
    a.LogEvent(E::CanShowRewardedAd);
    a.LogEvent(E::CloudLevelUp, {});
    a.LogEvent(E::Custom, {{P::CloudCampaignID, "x"}, {P::CloudCP1, 7}});

    const std::vector<std::string> expected = {
        R"({"name":"level_start","params":{"level_name":"1-1","level_difficult":0}})",
        R"({"name":"level_status","params":{"level_name":"2-5","level_difficult":2,"level_status":"Victory"}})",
        R"({"name":"tutorial_begin","params":{"TutorialName":"GamePlay"}})",
        R"({"name":"tutorial_complete","params":{"TutorialName":"GamePlay"}})",
        R"({"name":"tutorial_complete","params":{"TutorialName":"Inventory","tutorial_step":3}})",
        R"({"name":"rate_us","params":{"location":"GameResult"}})",
        R"({"name":"level_start","params":{}})",
        R"({"name":"CanShowRewardedAd","params":{}})",
        R"({"name":"level_up","params":{}})",
        R"({"name":"Custom","params":{"campaign_id":"x","cp1":7}})",
    };
    std::vector<std::string> seen;
    // Each event is taken by value, so erasing its time below leaves the log's own entry whole for
    // the last check.
    for (auto e : house().events().thisRun()) {
        EXPECT_EQ(e["time"], "2026-12-20T10:00:00");
        e.erase("time");
        seen.push_back(e.dump());
    }
    EXPECT_EQ(seen, expected);

    // The same events, one JSON object per line, in the data folder.
    std::ifstream file(dataDir_ / "events.jsonl");
    std::vector<Json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), expected.size());
    // Both sides still carry their time here, so the whole object must survive being written and
    // parsed.
    EXPECT_EQ(lines.back(), house().events().thisRun().back());
}

TEST_F(AnalyticsRun, ANewRunStartsAFreshListButKeepsTheFile) {
    analytics().RateUs("RateUs");
    restartWithoutMenu();
    analytics().RateUs("GameResult");
    EXPECT_EQ(house().events().thisRun().size(), 1u);
    std::ifstream file(dataDir_ / "events.jsonl");
    int lines = 0;
    for (std::string line; std::getline(file, line);) ++lines;
    EXPECT_EQ(lines, 2);
}

}  // namespace
