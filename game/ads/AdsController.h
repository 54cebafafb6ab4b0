#pragma once

#include <functional>

#include "game/extras/DontDestroyBehaviour.h"

namespace game {

class AdsManager;
class AnalyticsManager;

/// The game's three ad requests and their rewards. A persistent single
/// instance over the run's ad manager, reporting each attempt to the
/// analytics. With the no-ads flag bought, ads pay as if watched without
/// showing. Game loop only.
class AdsController : public DontDestroyBehaviour<AdsController> {
  public:
    static constexpr int interstitialRuby = 5;

    AdsController(AdsManager& adsManager, AnalyticsManager& analytics)
        : _adsManager(adsManager), _analytics(analytics) {}

    /// After a battle: an interstitial that pays 5 rubies and raises the
    /// menu's bonus notice once it closes.
    void ShowAds();
    /// When the menu opens: at most one try per run, ignoring the interval.
    void ShowFullAdsOneTimeInGame();
    /// `callBackReward` gets true when the video was watched to the end,
    /// false when it was closed early; never called when no video shows.
    /// Returns whether a video shows (or, with no ads bought, the reward was
    /// granted): false when none is ready or the network is down, so the
    /// caller can say so.
    bool ShowRewardVideo(std::function<void(bool)> callBackReward);

  private:
    bool noAds() const;

    AdsManager& _adsManager;
    AnalyticsManager& _analytics;
    bool _isShowOneTime = false;  // this run's menu interstitial was tried
};

}  // namespace game
