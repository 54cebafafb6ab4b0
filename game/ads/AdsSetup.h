#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace game {

class AdsController;
class AdsManager;
class AnalyticsManager;

/// The persistent ad and analytics objects of a run.
struct AdsAndAnalytics {
    AdsController& ads;
    AdsManager& adsManager;
    AnalyticsManager& analytics;
};

/// Sets up a run's ads and analytics: the engine's main-thread queue
/// (drained at the end of every step), the house-ads network as the
/// engine's mediation provider (its event log "events.jsonl" in `dataDir`,
/// its panels on the persistent object "HouseAds"), unless a provider was
/// given already, and the persistent objects "AnalyticsManager" and
/// "AdsController" (with its AdsManager). Call once per game session, after
/// the data root and the PropertyManager exist.
AdsAndAnalytics createAdsAndAnalytics(engine::Engine& engine, const std::filesystem::path& dataDir);

}  // namespace game
