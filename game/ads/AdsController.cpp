/*
 * Puts the no-ads check, the analytics and the rewards around the ad manager's calls. Each request
 * first asks noAds(), then logs the attempt and hands over a callback that logs the showing and
 * pays later.
 */
#include "game/ads/AdsController.h"

#include "engine/core/Handle.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "game/services/property/PropertyManager.h"

namespace game {
namespace {

using Events = AnalyticsManager::Events;

void payInterstitialRuby() {
    DataHolder::Instance()->playerData->addRuby(AdsController::interstitialRuby);
}

}  // namespace

bool AdsController::noAds() const {
    auto* properties = PropertyManager::Instance();
    // Without a PropertyManager the flag counts as not bought.
    return properties &&
           properties->PropertyService().GetBool(Services::Property::IPropertyService::Key::NoAdsBool);
}

void AdsController::ShowAds() {
    // The rubies are paid at once here, without raising the menu's notice.
    if (noAds()) {
        payInterstitialRuby();
        return;
    }
    _analytics.LogEvent(Events::CanShowInterstitialAd);
    // The answers come in a later frame: each holds a handle and does
    // nothing once this controller has gone with its session.
    _adsManager.ShowInterstitial(
        [controller = engine::Handle<AdsController>(this)] {
            if (!controller) return;
            controller->_analytics.LogEvent(Events::ShowedInterstitialAd);
            payInterstitialRuby();
            DataHolder::Instance()->willShow3Ruby = true;
        },
        false);
}

void AdsController::ShowFullAdsOneTimeInGame() {
    // With no ads bought this leaves before the flag is set, and pays nothing.
    if (noAds() || _isShowOneTime) return;
    _isShowOneTime = true;  // also when no ad turns out to be ready
    _analytics.LogEvent(Events::CanShowInterstitialAdOneTime);
    _adsManager.ShowInterstitial(
        [controller = engine::Handle<AdsController>(this)] {
            if (controller) controller->_analytics.LogEvent(Events::ShowedInterstitialAdOneTime);
        },
        true);
}

bool AdsController::ShowRewardVideo(std::function<void(bool)> callBackReward) {
    // The reward is granted before this call returns, so the caller must be ready for its callback
    // by then; an empty callback is allowed.
    if (noAds()) {
        if (callBackReward) callBackReward(true);
        return true;
    }
    _analytics.LogEvent(Events::CanShowRewardedAd);
    return _adsManager.ShowRewardVideo([controller = engine::Handle<AdsController>(this),
                                        callBackReward = std::move(callBackReward)](bool watched) {
        // Once the controller is gone, the caller's callback is dropped as well.
        if (!controller) return;
        if (watched) controller->_analytics.LogEvent(Events::ShowedRewardedAd);
        if (callBackReward) callBackReward(watched);
    });
}

}  // namespace game
