/*
 * Runs the ad rules against the in-game house ads, moving the game loop forward instead of waiting
 * for real time. A request first passes the rules of the ads manager, such as the no-ads flag and
 * the 90 second interval, then the house shows, fails or refuses the ad depending on its mode.
 * Rubies, reward callbacks and logged events are compared afterwards. The loop has to run between
 * the steps, since loading, closing and paying happen while it runs.
 */
#include <optional>

#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

class AdsRun : public ServicesFixture {
  protected:
    bool interstitialShowing() { return house().showing() == AdType::Interstitial; }
    /// Enough loop time for a shown interstitial to close itself (headless).
    void closeInterstitial() { game().run(House::interstitialCloseAfter + 0.5); }
    // Offline also switches the application's network state, and another mode switches it back on,
    // so cases can follow one another in any order.
    void setMode(House::Mode mode) {
        game().engine().service<engine::Application>()->setOnline(mode != House::Mode::Offline);
        house().setMode(mode);
    }
};

TEST_F(AdsRun, InterstitialsKeepNinetySecondsApart) {
    const int before = ruby();
    game().run(60);
    ads().ShowAds();
    EXPECT_FALSE(interstitialShowing()) << "the first 90 s of a run are blocked";
    // The request is logged even though the interval blocks the ad.
    EXPECT_EQ(count("CanShowInterstitialAd"), 1);

    game().run(60);
    ads().ShowAds();
    ASSERT_TRUE(interstitialShowing());
    EXPECT_EQ(ruby(), before) << "paid once closed";
    closeInterstitial();
    EXPECT_FALSE(interstitialShowing());
    EXPECT_EQ(ruby(), before + 5);
    EXPECT_TRUE(data().willShow3Ruby);
    EXPECT_EQ(count("showed_interstitial_ad"), 1);

    // The interval counts from the closing, not from the showing. closeInterstitial ran 0.5 s past
    // it, so this request comes after about 30.5 s and the next after about 90.5 s.
    game().run(30);
    ads().ShowAds();
    EXPECT_FALSE(interstitialShowing()) << "less than 90 s after the last one closed";
    game().run(60);
    ads().ShowAds();
    EXPECT_TRUE(interstitialShowing());
}

TEST_F(AdsRun, AFailedInterstitialPaysAndRestartsTheInterval) {
    setMode(House::Mode::Fail);
    // Passes the first 90 s, so it is the failure that is tested and not the interval.
    game().run(100);
    const int before = ruby();
    ads().ShowAds();
    game().run(0.1);
    EXPECT_EQ(ruby(), before + 5);
    setMode(House::Mode::Watch);
    // Gives the house time to load a working ad, so what still blocks the request is the interval
    // restarted by the failure.
    game().run(House::loadSeconds + 1);
    ads().ShowAds();
    EXPECT_FALSE(interstitialShowing());
}

TEST_F(AdsRun, NoAdsFlagPaysWithoutShowing) {
    setNoAds();
    game().run(100);
    const int before = ruby();
    ads().ShowAds();
    // The optional tells a callback that never came from one that answered false. No loop time
    // passes before the check, so the reward must be given within the call itself.
    std::optional<bool> reward;
    ads().ShowRewardVideo([&](bool b) { reward = b; });
    EXPECT_EQ(ruby(), before + 5);
    EXPECT_EQ(reward, true);
    EXPECT_FALSE(house().showing());
    EXPECT_TRUE(eventNames().empty());
}

TEST_F(AdsRun, MenuInterstitialIsTriedOncePerRunIgnoringTheInterval) {
    ads().ShowFullAdsOneTimeInGame();  // nothing has loaded yet
    game().run(House::loadSeconds + 1);
    // The first call used up the attempt although it had no ad to show; an ad could have loaded by
    // now, yet this call neither shows nor logs anything.
    ads().ShowFullAdsOneTimeInGame();
    EXPECT_FALSE(interstitialShowing());
    EXPECT_EQ(count("CanShowInterstitialAdOneTime"), 1);

    // A new run brings a new attempt, which this time waits for the ad to load.
    restartWithoutMenu();
    const int before = ruby();
    game().run(House::loadSeconds + 1);
    ads().ShowFullAdsOneTimeInGame();
    ASSERT_TRUE(interstitialShowing()) << "inside the first 90 s";
    closeInterstitial();
    ads().ShowFullAdsOneTimeInGame();
    EXPECT_FALSE(interstitialShowing());
    EXPECT_EQ(count("ShowedInterstitialAdOneTime"), 1);
    // Unlike ShowAds, this interstitial pays no rubies.
    EXPECT_EQ(ruby(), before);
}

TEST_F(AdsRun, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        House::Mode mode;
        bool shows;  // what the request answers at once
        // Holds the callback's answers in order: {true} also proves that it came once, and an
        // empty list that it never came.
        std::vector<bool> rewards;
    };
    const Case cases[] = {
        {House::Mode::Watch, true, {true}},  // reported finished and closed: paid once
        {House::Mode::Skip, true, {false}},
        {House::Mode::Fail, true, {false}},  // failing to show answers as not watched
        {House::Mode::None, false, {}},
        {House::Mode::Offline, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(House::modeName(c.mode));
        setMode(c.mode);
        game().run(House::loadSeconds + 1);
        // The counts keep growing from case to case, so each case compares with the values from
        // before its own request.
        const long asked = count("CanShowRewardedAd"), watched = count("showed_rewarded_ad");
        std::vector<bool> rewards;
        EXPECT_EQ(ads().ShowRewardVideo([&](bool b) { rewards.push_back(b); }), c.shows);
        game().run(House::videoSeconds + 1);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(count("CanShowRewardedAd"), asked + 1) << "logged before every attempt";
        // The comparison adds 1 when the video was watched to the end and 0 otherwise.
        EXPECT_EQ(count("showed_rewarded_ad"), watched + (c.rewards == std::vector<bool>{true}));
    }
}

TEST_F(AdsRun, ThePlayerClosesAVideoEarlyFromItsPanel) {
    game().run(House::loadSeconds + 1);
    std::vector<bool> rewards;
    ads().ShowRewardVideo([&](bool b) { rewards.push_back(b); });
    // Stops partway through the video, so the panel is still open and Close ends it early.
    game().run(1);
    // The ad panels live in the persistent scene and not in that of the menu, so they are looked
    // up there.
    auto& persistent = game().engine().scenes().persistentScene();
    auto* panel = persistent.find("HouseAds/RewardedVideo");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    auto* close = persistent.find("HouseAds/RewardedVideo/Close");
    ASSERT_TRUE(close);
    ASSERT_TRUE(close->getComponent<engine::Button>()->press());
    game().run(0.1);
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_FALSE(panel->activeInHierarchy());
}

TEST_F(AdsRun, BannerShowsAtTheBottomAndHides) {
    auto& manager = *game::AdsManager::Instance();
    manager.ShowBanner();
    game().run(0.1);
    EXPECT_EQ(house().banner(), game::Services::Ads::BannerPosition::Bottom);
    EXPECT_TRUE(game().engine().scenes().persistentScene().find("HouseAds/Banner")->activeInHierarchy());
    manager.HideBanner();
    // Hiding takes effect within the call, so no loop time is needed before the check.
    EXPECT_FALSE(house().banner());
}

}  // namespace
