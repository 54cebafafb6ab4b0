#pragma once

#include "game/services/analytics/AnalyticsService.h"

namespace game::Services::Ads {
class IMediationProvider;
}

namespace game::Services::Analytics {

/// The back-end that writes events, unchanged, to the ad-mediation service's
/// event log. `mediation` (not owned) must outlive it; with none, events go
/// nowhere.
class NexadAnalyticsService : public AnalyticsService {
  public:
    explicit NexadAnalyticsService(Ads::IMediationProvider* mediation) : mediation_(mediation) {}
    using AnalyticsService::LogEvent;
    void LogEvent(const std::string& eventName, const EventValues& keyValues) override;

  private:
    Ads::IMediationProvider* mediation_;
};

}  // namespace game::Services::Analytics
