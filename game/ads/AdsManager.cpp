/*
 * Gates ad requests before they reach the ad service. Interstitials pass a connectivity test and a
 * stored earliest time, which is pushed forward when the run starts and again whenever an
 * interstitial's callback runs; rewarded videos need only the connection, and banners only the
 * service.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "game/services/ads/NexadAdsService.h"
#include "game/services/property/PropertyManager.h"

namespace game {

using Services::Property::IPropertyService;

AdsManager::AdsManager(std::optional<Services::Ads::AdsConfig> config) : _adsConfig(std::move(config)) {}

AdsManager::~AdsManager() = default;

void AdsManager::onStart() {
    auto* mediation = engine().service<Services::Ads::IMediationProvider>();
    if (_adsConfig && mediation && !_adsService)
        _adsService = std::make_unique<Services::Ads::NexadAdsService>(
            *_adsConfig, *mediation, engine::MainThreadQueue::installOn(engine()));
    if (!mediation) engine::Log::error("AdsManager: no ad-mediation service; no ads this run");
    // Must come before the restart below, which does nothing while the property service is unset.
    if (auto* properties = PropertyManager::Instance()) _propertyService = &properties->PropertyService();
    // No interval-controlled interstitial in the first seconds of a run.
    if (_adsConfig) restartInterval();
}

void AdsManager::restartInterval() {
    if (!_propertyService || !_adsConfig) return;
    _propertyService->Set(IPropertyService::Key::NextShowingAdsDateTime,
                          engine().clock().now().addSeconds(_adsConfig->InterstitialIntervalSeconds));
}

// An engine without an Application service counts as online.
bool AdsManager::isOnline() const {
    auto* application = engine().service<engine::Application>();
    return !application || application->online();
}

bool AdsManager::ShowInterstitial(std::function<void()> callback, bool isOneTime) {
    if (!isOnline() || !_adsService) return false;
    // The comparison is strict: with an interval of 60 seconds restarted at 12:00:00, a request at
    // 12:01:00 exactly is still refused. Without a property service only one-time requests get
    // through.
    const bool intervalPassed =
        _propertyService &&
        engine().clock().now() > _propertyService->GetDateTime(IPropertyService::Key::NextShowingAdsDateTime);
    if (!intervalPassed && !isOneTime) return false;
    return _adsService->ShowInterstitial([this, callback = std::move(callback)] {
        // One-time interstitials restart the interval too, so a menu ad also delays the next one
        // after a battle.
        restartInterval();
        if (callback) callback();
    });
}

bool AdsManager::ShowRewardVideo(std::function<void(bool)> callback) {
    if (!isOnline() || !_adsService) return false;
    return _adsService->ShowRewardVideo(std::move(callback));
}

void AdsManager::ShowBanner() {
    if (_adsService) _adsService->ShowBanner(Services::Ads::IAdsService::BannerStyle::Bottom);
}

void AdsManager::HideBanner() {
    if (_adsService) _adsService->HideBanner();
}

}  // namespace game
