// The frame statistics `stats` prints: the intervals' median, 99th
// percentile and maximum over the last frames, and the longest one's cost.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "app/Console.h"
#include "app/FrameStats.h"
#include "app/GameRun.h"
#include "engine/core/Clock.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace fs = std::filesystem;

namespace {

// Intervals in milliseconds, in the order they are recorded, and the summary they must give. The
// median and p99 are always one of the recorded values, never an average of two.
struct Case {
    const char* name;
    std::vector<double> intervals;
    double median, p99, max;
    std::size_t slow;  // over 25 ms
};

TEST(FrameStats, SummarisesTheIntervals) {
    std::vector<double> ramp;  // 1 .. 100 ms, shuffled by stepping 37 at a time
    // 37 shares no factor with 100, so each value from 1 to 100 comes up exactly once, starting 1,
    // 38, 75, 12. The summary therefore has to sort, and 26 to 100 make the 75 slow frames.
    for (int i = 0; i < 100; ++i) ramp.push_back((i * 37) % 100 + 1);
    // With 599 steady frames and one spike, the 99th percentile falls on the 594th of 600 sorted
    // values, still 16. Only the maximum and the slow count show the spike. The frame count holds
    // only while capacity is at least 600.
    std::vector<double> spike(599, 16.0);
    spike.push_back(250);
    const std::vector<Case> cases = {
        {"one frame", {16}, 16, 16, 16, 0},
        {"even count takes the lower middle", {10, 40, 20, 30}, 20, 40, 40, 2},
        {"one hundred distinct", ramp, 50, 99, 100, 75},
        {"one spike among steady frames", spike, 16, 16, 250, 1},
        {"25 ms itself is no stutter", {25, 25.5}, 25, 25.5, 25.5, 1},
    };
    for (const auto& c : cases) {
        app::FrameStats stats;
        // The costs stay empty because these cases look at the intervals alone.
        for (double interval : c.intervals) stats.record(interval, {});
        const auto s = stats.summary();
        EXPECT_EQ(s.frames, c.intervals.size()) << c.name;
        EXPECT_DOUBLE_EQ(s.median, c.median) << c.name;
        EXPECT_DOUBLE_EQ(s.p99, c.p99) << c.name;
        EXPECT_DOUBLE_EQ(s.max, c.max) << c.name;
        EXPECT_EQ(s.slow, c.slow) << c.name;
    }
}

TEST(FrameStats, KeepsOnlyTheLastFramesAndTheLongestCost) {
    app::FrameStats stats;
    // A summary may be asked for before any frame is recorded.
    EXPECT_EQ(stats.summary().frames, 0u);
    stats.record(500, {1, 2, 3});  // pushed out by the frames after it
    // These frames and the first one fill the window exactly, so the 30 ms record below is the one
    // that pushes out the 500.
    for (std::size_t i = 0; i < app::FrameStats::capacity - 1; ++i) stats.record(10, {4, 0, 0});
    stats.record(30, {20, 5, 5});
    const auto s = stats.summary();
    EXPECT_EQ(s.frames, app::FrameStats::capacity);
    EXPECT_DOUBLE_EQ(s.max, 30);
    // The cost must belong to the 30 ms frame: 1 would come from the dropped frame, 4 from a
    // steady one.
    EXPECT_DOUBLE_EQ(s.longest.update, 20);
    EXPECT_DOUBLE_EQ(s.longest.collect, 5);
    EXPECT_DOUBLE_EQ(s.longest.draw, 5);
}

// A window whose third frame takes 40 ms to show.
class SlowThirdFrame : public engine::HeadlessPlatform {
  public:
    void present(const engine::RenderFrame&) override {
        // sleep_for waits at least the time given, so the checks for 40 ms or more cannot fail by
        // the sleep ending early.
        if (++shown_ == 3) std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }

  private:
    int shown_ = 0;
};

TEST(FrameStats, TheLongIntervalCarriesTheCostOfTheFrameThatMadeIt) {
    const auto dir = fs::temp_directory_path() / ("tw-slow-" + std::to_string(std::random_device{}()));
    app::Options options;
    options.dataDir = dir;
    // Declared outside the block because the run holds a pointer to it and must be gone first.
    SlowThirdFrame window;
    {
        app::GameRun run(
            options,
            std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0)),
            {&window, {}, {}});
        // Five steps leave frames after the third, whose start closes the long interval.
        run.run(5 * engine::Time::fixedStep);
        const auto s = run.frameStats().summary();
        // The game's clock is fixed, yet intervals are measured in real time, so the sleep shows
        // up here.
        EXPECT_GE(s.max, 40);
        EXPECT_GE(s.longest.draw, 40) << "the slow frame's drawing is what the longest interval waited for";
    }
    fs::remove_all(dir);
}

TEST(StatsCommand, HeadlessRunCountsOnlyUpdates) {
    const auto dir = fs::temp_directory_path() / ("tw-stats-" + std::to_string(std::random_device{}()));
    app::Options options;
    options.dataDir = dir;
    options.seeded = true;
    options.clock = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0);
    std::ostringstream out;
    {
        // The inner block ends the console before its data folder is removed.
        app::Console console(options, out);
        console.runScript("wait 0.5; stats");
    }
    fs::remove_all(dir);
    // Measured times vary from run to run, so only their form is checked. The frame count and the
    // zero costs of the phases a headless run skips are exact.
    const std::regex shape(
        "frames: 29\nmedian: [0-9.]+ ms\np99: [0-9.]+ ms\nmax: [0-9.]+ ms\nover 25 ms: [0-9]+\n"
        "longest: update [0-9.]+ collect 0\\.00 draw 0\\.00 present 0\\.00 ms\n");
    EXPECT_TRUE(std::regex_match(out.str(), shape)) << out.str();
}

}  // namespace
