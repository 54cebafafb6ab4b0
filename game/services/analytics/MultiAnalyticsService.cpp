/*
 * Fans each event out to the owned back-ends, keeping the two LogEvent forms apart so that a
 * back-end decides for itself how to send an event without parameters.
 */
#include "game/services/analytics/MultiAnalyticsService.h"

#include "game/services/analytics/NexadAnalyticsService.h"

namespace game::Services::Analytics {

MultiAnalyticsService::MultiAnalyticsService(Ads::IMediationProvider* mediation) {
    // A null mediation is accepted: NexadAnalyticsService then drops its events.
    _services.push_back(std::make_unique<NexadAnalyticsService>(mediation));
}

MultiAnalyticsService::MultiAnalyticsService(std::vector<std::unique_ptr<IAnalyticsService>> services)
    : _services(std::move(services)) {}

void MultiAnalyticsService::LogEvent(const std::string& eventName) {
    for (auto& service : _services) service->LogEvent(eventName);
}

void MultiAnalyticsService::LogEvent(const std::string& eventName, const EventValues& keyValues) {
    for (auto& service : _services) service->LogEvent(eventName, keyValues);
}

}  // namespace game::Services::Analytics
