/*
 * Forwards events to the mediation provider's log and silently drops them when there is no
 * provider.
 */
#include "game/services/analytics/NexadAnalyticsService.h"

#include "game/services/ads/IMediationProvider.h"

namespace game::Services::Analytics {

void NexadAnalyticsService::LogEvent(const std::string& eventName, const EventValues& keyValues) {
    if (mediation_) mediation_->logEvent(eventName, keyValues);
}

}  // namespace game::Services::Analytics
