#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace game {

/// Sets up a run's ads and analytics: the engine's main-thread queue
/// (drained at the end of every step), the house-ads network as the
/// engine's mediation provider (its event log "events.jsonl" in `dataDir`,
/// its panels on the persistent object "HouseAds"), unless a provider was
/// given already, and the persistent objects "AnalyticsManager" and
/// "AdsController" (with its AdsManager). Call once the data root and the
/// PropertyManager exist; a second call does nothing.
void createAdsAndAnalytics(engine::Engine& engine, const std::filesystem::path& dataDir);

}  // namespace game
