#include "game/services/ads/AdsService.h"

#include <utility>

namespace game::Services::Ads {

void AdsService::finishInterstitial() {
    auto callback = std::exchange(_onInterstitialCallback, nullptr);
    if (callback) callback();
}

void AdsService::finishRewardVideo(bool watched) {
    // Cleared before it runs, so a video reported both finished and closed
    // pays once, and a callback that asks for the next video keeps it.
    auto callback = std::exchange(_onRewardCallback, nullptr);
    if (callback) callback(watched);
}

}  // namespace game::Services::Ads
