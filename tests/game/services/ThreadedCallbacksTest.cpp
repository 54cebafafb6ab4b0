/*
 * Checks that ad callbacks arriving on other threads take effect only on the thread that drains
 * the main-thread queue. The queue is tested first by itself, for order, counts and a throwing
 * task. The ads service is then put between a fake mediation provider and a queue: the fake fires
 * callbacks from a short-lived thread, and nothing reaches the test's lists until drain() runs.
 * The last test checks the real house provider, which calls back from a thread of its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "game/data/ContentLoader.h"
#include "game/services/ads/NexadAdsService.h"
#include "game/services/ads/house/HouseAdsProvider.h"

namespace game::Services::Ads {
namespace {

// The shipped settings, application key included.
game::Services::Ads::AdsConfig houseConfig() {
    return game::Services::Ads::AdsConfig::load(game::ContentLoader(game::ContentLoader::defaultRoot()));
}

TEST(MainThreadQueue, TasksFromOtherThreadsRunOnlyWhenTheLoopDrains) {
    engine::MainThreadQueue queue;
    std::vector<int> ran;
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([&queue, &ran, t] {
            // The vector needs no lock: the posting threads only queue these tasks, and the
            // push_back runs later inside drain() on the test's thread.
            for (int i = 0; i < 100; ++i) queue.post([&ran, t] { ran.push_back(t); });
        });
    // All 4 x 100 posts must be in before the counts are checked, and the threads must be joined
    // before their objects are destroyed.
    for (auto& p : posters) p.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.drain(), 400);
    EXPECT_EQ(ran.size(), 400u);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(MainThreadQueue, ATaskThatThrowsLeavesTheRestQueuedInOrder) {
    engine::MainThreadQueue queue;
    std::vector<int> ran;
    queue.post([&] { ran.push_back(1); });
    queue.post([] { throw std::runtime_error("boom"); });
    queue.post([&] { ran.push_back(3); });
    queue.post([&] { queue.post([&] { ran.push_back(5); }); });  // posted during a drain: the next one
    // The exception leaves drain() after the first task ran. The throwing task is used up as well,
    // so two of the four remain and the next drain returns 2.
    EXPECT_THROW(queue.drain(), std::runtime_error);
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(queue.drain(), 2);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // The nested post was made while the second drain was running, so its 5 appears only after
    // this third one.
    queue.drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 5}));
}

// A mediation service whose ads are always ready and which calls back from
// a thread of the test's choosing.
struct FakeMediation : IMediationProvider {
    MediationCallbacks callbacks;
    std::vector<std::string> shown;
    void setCallbacks(MediationCallbacks c) override { callbacks = std::move(c); }
    void initialize(const std::string&, int, const MediationSettings&) override {}
    // Always ready, so the service's show calls are not held up by loading.
    bool isLoaded(AdType) const override { return true; }
    bool isPrecache(AdType) const override { return false; }
    bool canShow(AdType, const std::string&) const override { return true; }
    void cache(AdType) override {}
    bool show(AdType, const std::string& placement) override {
        shown.push_back(placement);
        return true;
    }
    void showBanner(BannerPosition, const std::string&) override {}
    void hideBanner() override {}
    void logEvent(const std::string&, const nlohmann::ordered_json&) override {}
    template <class F>
    void fromOtherThread(F f) {
        // Joining at once means the callbacks have finished before the test goes on, so what is in
        // the queue at each check does not depend on thread timing.
        std::thread([f] { f(); }).join();
    }
};

struct NexadCallbacks : ::testing::Test {
    FakeMediation mediation;
    engine::MainThreadQueue queue;
    std::vector<bool> rewards;
    std::vector<std::thread::id> threads;
    // Declared after the provider and the queue it is built with: members are built in this order
    // and destroyed in reverse, so the service goes before either of them.
    std::unique_ptr<NexadAdsService> service =
        std::make_unique<NexadAdsService>(houseConfig(), mediation, queue);

    void showVideo() {
        ASSERT_TRUE(service->ShowRewardVideo([this](bool b) {
            rewards.push_back(b);
            // The thread is recorded with each reward so that a test can prove where the callback
            // ran, not just that it did.
            threads.push_back(std::this_thread::get_id());
        }));
    }
};

TEST_F(NexadCallbacks, AVideoReportedFinishedAndClosedPaysOnceOnTheLoop) {
    showVideo();
    EXPECT_EQ(mediation.shown, std::vector<std::string>{"default"});
    // A copy, so the other thread calls its own function objects and does not read the fixture's
    // member.
    auto c = mediation.callbacks;
    mediation.fromOtherThread([c] {
        // Finished and closed both report the same watched video, yet the reward callback must run
        // once, with true.
        c.onRewardedVideoFinished(1, "ruby");
        c.onRewardedVideoClosed(true);
    });
    EXPECT_TRUE(rewards.empty());  // nothing touched off the loop
    queue.drain();
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(NexadCallbacks, AVideoClosedEarlyReportsFalse) {
    showVideo();
    auto c = mediation.callbacks;
    mediation.fromOtherThread([c] { c.onRewardedVideoClosed(false); });
    queue.drain();
    EXPECT_EQ(rewards, std::vector<bool>{false});
}

TEST_F(NexadCallbacks, InterstitialClosedOrFailedRunsItsCallbackOnce) {
    int closed = 0;
    // Each round shows a new interstitial and sends two reports: closed and closed, then failed
    // and closed. Each round adds one, so the total is 2 and not 4.
    for (bool fail : {false, true}) {
        ASSERT_TRUE(service->ShowInterstitial([&] { ++closed; }));
        auto c = mediation.callbacks;
        mediation.fromOtherThread([c, fail] {
            if (fail)
                c.onShowFailed(AdType::Interstitial);
            else
                c.onInterstitialClosed();
            c.onInterstitialClosed();  // a second report finds nothing pending
        });
        queue.drain();
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(NexadCallbacks, EffectsStillQueuedWhenTheServiceGoesAreDropped) {
    showVideo();
    auto c = mediation.callbacks;
    mediation.fromOtherThread([c] { c.onRewardedVideoClosed(true); });
    // The service goes away between the post and the drain. The queued task still runs and is
    // counted, but it must notice that its service is gone and leave the reward callback alone.
    service.reset();
    EXPECT_EQ(queue.drain(), 1);
    EXPECT_TRUE(rewards.empty());
}

TEST(HouseAdsProvider, CallsBackFromItsOwnThreadAndNeverLogsTheKey) {
    HouseAdsProvider house(std::filesystem::temp_directory_path() / "tw-house-ads-unused.jsonl",
                           [] { return engine::DateTime(); });
    MediationCallbacks c;
    std::thread::id loadedOn;
    c.onLoaded = [&](AdType, bool) { loadedOn = std::this_thread::get_id(); };
    house.setCallbacks(c);

    std::vector<std::string> lines;
    engine::Log::setSink([&](std::string_view line, bool) { lines.emplace_back(line); });
    // The key is not hex, so initialize() must refuse it. The recognisable word in it is what the
    // log lines are searched for.
    const std::string badKey = "SECRET-not-hex-0123456789";
    house.initialize(badKey, AdType::Interstitial | AdType::RewardedVideo, MediationSettings());
    // The sink refers to the local vector, so it is taken out as soon as the refused call is over.
    engine::Log::setSink(nullptr);
    EXPECT_FALSE(house.initialized());
    // Without at least one line the search below would pass with nothing checked.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;

    house.initialize(houseConfig().AppKey, AdType::Interstitial | AdType::RewardedVideo, MediationSettings());
    // Passes the whole loading time in a single tick, so the test does not have to wait for it.
    house.tick(HouseAdsProvider::loadSeconds);
    EXPECT_TRUE(house.isLoaded(AdType::Interstitial));
    // A default id belongs to no thread, so this proves that the callback ran at all; the next
    // check proves that it ran on another thread.
    EXPECT_NE(loadedOn, std::thread::id());
    EXPECT_NE(loadedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace game::Services::Ads
