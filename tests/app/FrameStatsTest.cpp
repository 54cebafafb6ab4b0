// The frame statistics `stats` prints: the intervals' median, 99th
// percentile and maximum over the last frames, and the longest one's cost.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <sstream>
#include <vector>

#include "app/Console.h"
#include "app/FrameStats.h"

namespace fs = std::filesystem;

namespace {

struct Case {
    const char* name;
    std::vector<double> intervals;
    double median, p99, max;
};

TEST(FrameStats, SummarisesTheIntervals) {
    std::vector<double> ramp;  // 1 .. 100 ms, shuffled by stepping 37 at a time
    for (int i = 0; i < 100; ++i) ramp.push_back((i * 37) % 100 + 1);
    std::vector<double> spike(599, 16.0);
    spike.push_back(250);
    const std::vector<Case> cases = {
        {"one frame", {16}, 16, 16, 16},
        {"even count takes the lower middle", {10, 40, 20, 30}, 20, 40, 40},
        {"one hundred distinct", ramp, 50, 99, 100},
        {"one spike among steady frames", spike, 16, 16, 250},
    };
    for (const auto& c : cases) {
        app::FrameStats stats;
        for (double interval : c.intervals) stats.record(interval, {});
        const auto s = stats.summary();
        EXPECT_EQ(s.frames, c.intervals.size()) << c.name;
        EXPECT_DOUBLE_EQ(s.median, c.median) << c.name;
        EXPECT_DOUBLE_EQ(s.p99, c.p99) << c.name;
        EXPECT_DOUBLE_EQ(s.max, c.max) << c.name;
    }
}

TEST(FrameStats, KeepsOnlyTheLastFramesAndTheLongestCost) {
    app::FrameStats stats;
    EXPECT_EQ(stats.summary().frames, 0u);
    stats.record(500, {1, 2, 3});  // pushed out by the frames after it
    for (std::size_t i = 0; i < app::FrameStats::capacity - 1; ++i) stats.record(10, {4, 0, 0});
    stats.record(30, {20, 5, 5});
    const auto s = stats.summary();
    EXPECT_EQ(s.frames, app::FrameStats::capacity);
    EXPECT_DOUBLE_EQ(s.max, 30);
    EXPECT_DOUBLE_EQ(s.longest.update, 20);
    EXPECT_DOUBLE_EQ(s.longest.collect, 5);
    EXPECT_DOUBLE_EQ(s.longest.draw, 5);
}

TEST(StatsCommand, HeadlessRunCountsOnlyUpdates) {
    const auto dir = fs::temp_directory_path() / ("tw-stats-" + std::to_string(std::random_device{}()));
    app::Options options;
    options.dataDir = dir;
    options.seeded = true;
    options.clock = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0);
    std::ostringstream out;
    {
        app::Console console(options, out);
        console.runScript("wait 0.5; stats");
    }
    fs::remove_all(dir);
    const std::regex shape(
        "frames: 29\nmedian: [0-9.]+ ms\np99: [0-9.]+ ms\nmax: [0-9.]+ ms\n"
        "longest: update [0-9.]+ collect 0\\.00 draw 0\\.00 ms\n");
    EXPECT_TRUE(std::regex_match(out.str(), shape)) << out.str();
}

}  // namespace
