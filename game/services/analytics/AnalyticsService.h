#pragma once

#include "game/services/analytics/IAnalyticsService.h"

namespace game::Services::Analytics {

/// Base of the back-ends: an event without parameters is sent as one with none.
class AnalyticsService : public IAnalyticsService {
  public:
    using IAnalyticsService::LogEvent;
    void LogEvent(const std::string& eventName) override { LogEvent(eventName, EventValues()); }
};

}  // namespace game::Services::Analytics
