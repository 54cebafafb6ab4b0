/*
 * Drives the ads through the text console with a script and compares everything it printed. The
 * script moves the game clock with its waits, switches the ads mode between skip, watch and none,
 * and asks for a reward video in the first two. The printed event log then shows when each ad call
 * happened on the game's clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "app/Console.h"

namespace {

TEST(ServiceConsole, AdsModesRewardLinesAndEvents) {
    // The random suffix keeps runs that overlap from sharing a data folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("tw-ads-console-" + std::to_string(std::random_device{}()));
    std::ostringstream out;
    {
        // The inner block ends the console's life before its data folder is removed.
        app::Options options;
        options.dataDir = dir;
        options.headless = true;
        options.clock = app::parseClockText("2026-12-20T10:00:00");
        app::Console console(options, out);
        if (!console.game().qa().has("AdsController.ShowRewardVideo"))
            GTEST_SKIP() << "start-up does not create the ads yet";
        // The waits give the event times below: 3 s puts the first video request at 10:00:03, 6 s
        // and 3 s more put the second at 10:00:12. The watched video is logged as shown 5 s later,
        // at 10:00:17, inside the last wait of 6 s.
        console.runScript(R"(wait 3; ads
            ads skip; call AdsController.ShowRewardVideo; wait 6
            ads watch; wait 3; call AdsController.ShowRewardVideo; wait 6
            ads none; ads
            events)");
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(out.str(),
              "mode: watch\ninterstitial: loaded\nrewarded_video: loaded\nbanner: hidden\n"
              "ok\nreward: false\n"
              "ok\nreward: true\n"
              "mode: none\ninterstitial: none\nrewarded_video: none\nbanner: hidden\n"
              // the main menu's arrival tries the run's one-time interstitial before any has loaded
              R"({"time":"2026-12-20T10:00:00","name":"CanShowInterstitialAdOneTime","params":{}})"
              "\n"
              R"({"time":"2026-12-20T10:00:03","name":"CanShowRewardedAd","params":{}})"
              "\n"
              R"({"time":"2026-12-20T10:00:12","name":"CanShowRewardedAd","params":{}})"
              "\n"
              R"({"time":"2026-12-20T10:00:17","name":"showed_rewarded_ad","params":{}})"
              "\n");
}

}  // namespace
