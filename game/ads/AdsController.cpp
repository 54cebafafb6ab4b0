#include "game/ads/AdsController.h"

#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/data/DataHolder.h"
#include "game/player/PlayerData.h"
#include "game/services/property/PropertyManager.h"

namespace game {
namespace {

using Events = AnalyticsManager::Events;

void logEvent(Events events) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->LogEvent(events);
}

void payInterstitialRuby() { DataHolder::Instance()->playerData->addRuby(AdsController::interstitialRuby); }

}  // namespace

void AdsController::onStart() { _adsManager = AdsManager::Instance(); }

bool AdsController::noAds() const {
    auto* properties = PropertyManager::Instance();
    return properties &&
           properties->PropertyService().GetBool(Services::Property::IPropertyService::Key::NoAdsBool);
}

void AdsController::ShowAds() {
    if (noAds()) {
        payInterstitialRuby();
        return;
    }
    logEvent(Events::CanShowInterstitialAd);
    if (!_adsManager) return;
    _adsManager->ShowInterstitial(
        [] {
            logEvent(Events::ShowedInterstitialAd);
            payInterstitialRuby();
            DataHolder::Instance()->willShow3Ruby = true;
        },
        false);
}

void AdsController::ShowFullAdsOneTimeInGame() {
    if (noAds() || _isShowOneTime) return;
    _isShowOneTime = true;  // also when no ad turns out to be ready
    logEvent(Events::CanShowInterstitialAdOneTime);
    if (!_adsManager) return;
    _adsManager->ShowInterstitial([] { logEvent(Events::ShowedInterstitialAdOneTime); }, true);
}

void AdsController::ShowRewardVideo(std::function<void(bool)> callBackReward) {
    if (noAds()) {
        if (callBackReward) callBackReward(true);
        return;
    }
    logEvent(Events::CanShowRewardedAd);
    if (!_adsManager) return;
    _adsManager->ShowRewardVideo([callBackReward = std::move(callBackReward)](bool watched) {
        if (watched) logEvent(Events::ShowedRewardedAd);
        if (callBackReward) callBackReward(watched);
    });
}

}  // namespace game
