#pragma once

#include <functional>

#include "game/services/ads/AdsConfig.h"
#include "game/services/ads/IAdsService.h"

namespace game::Services::Ads {

/// Base of the ad services: the configuration and the callbacks of the ads
/// on screen. At most one interstitial and one reward callback are pending;
/// a new request replaces an unfinished one.
class AdsService : public IAdsService {
  protected:
    explicit AdsService(AdsConfig config) : _adsConfig(std::move(config)) {}

    /// Runs the pending interstitial callback, if any, once: it is cleared first.
    void finishInterstitial();
    /// Runs the pending reward callback, if any, once with `watched`.
    void finishRewardVideo(bool watched);

    std::function<void(bool)> _onRewardCallback;
    std::function<void()> _onInterstitialCallback;
    AdsConfig _adsConfig;
};

}  // namespace game::Services::Ads
