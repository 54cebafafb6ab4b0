/*
 * Builds a run's ad and analytics objects and wires them together. The mediation provider is
 * settled first, because both managers look it up when they start, and the controller comes last,
 * because it holds references to both.
 */
#include "game/ads/AdsSetup.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Platform.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/data/ContentLoader.h"
#include "game/services/ads/house/HouseAdsProvider.h"
#include "game/services/ads/house/HouseAdsView.h"

namespace game {

namespace {

void createHouseAds(engine::Engine& engine, const std::filesystem::path& dataDir) {
    using Services::Ads::HouseAdsProvider;
    // The clock is read through a captured engine reference, so the engine has to outlive the
    // provider.
    auto house = std::make_shared<HouseAdsProvider>(dataDir / "events.jsonl",
                                                    [&engine] { return engine.clock().now(); });
    // A window has a player to press the close buttons.
    house->setPlayerPresent(engine.service<engine::Platform>() != nullptr);
    // The same object is registered under both types: its concrete one and the interface that
    // AdsManager and AnalyticsManager ask for.
    engine.provide<HouseAdsProvider>(house);
    engine.provide<Services::Ads::IMediationProvider>(house);
    engine.scenes()
        .persistentScene()
        .createObject("HouseAds")
        .addComponent<Services::Ads::HouseAdsView>(*house);
}

}  // namespace

AdsAndAnalytics createAdsAndAnalytics(engine::Engine& engine, const std::filesystem::path& dataDir) {
    engine::MainThreadQueue::installOn(engine);
    // A provider installed beforehand wins, and then no "HouseAds" object is created.
    if (!engine.service<Services::Ads::IMediationProvider>()) createHouseAds(engine, dataDir);
    auto& persistent = engine.scenes().persistentScene();
    auto& analytics = persistent.createObject("AnalyticsManager").addComponent<AnalyticsManager>();
    auto& ads = persistent.createObject("AdsController");
    auto& manager = ads.addComponent<AdsManager>(
        Services::Ads::AdsConfig::load(ContentLoader(ContentLoader::defaultRoot())));
    return {ads.addComponent<AdsController>(manager, analytics), manager, analytics};
}

}  // namespace game
