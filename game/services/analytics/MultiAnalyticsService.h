#pragma once

#include <memory>
#include <vector>

#include "game/services/analytics/IAnalyticsService.h"

namespace game::Services::Ads {
class IMediationProvider;
}

namespace game::Services::Analytics {

/// Sends each event to every back-end in list order. An exception from a
/// back-end propagates at once; the back-ends after it do not get the event.
class MultiAnalyticsService : public IAnalyticsService {
  public:
    /// The game's back-ends: the mediation service's event log.
    explicit MultiAnalyticsService(Ads::IMediationProvider* mediation);
    explicit MultiAnalyticsService(std::vector<std::unique_ptr<IAnalyticsService>> services);

    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const EventValues& keyValues) override;

  private:
    std::vector<std::unique_ptr<IAnalyticsService>> _services;
};

}  // namespace game::Services::Analytics
