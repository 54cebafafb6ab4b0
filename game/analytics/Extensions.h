#pragma once

#include <string>

#include "game/analytics/AnalyticsManager.h"

namespace game::Extensions {

/// The wire name of an event: a "Cloud" member is one of the analytics
/// service's standard events, written in lower case with "_" between its
/// words ("CloudLevelStart" → "level_start"); the game's ad events keep their
/// member name except the four that have a snake-case name.
std::string ToName(AnalyticsManager::Events events);
/// The wire name of a parameter, by the same rule, an "ID", a "CP1" or a
/// digit staying in its word ("CloudCampaignID" → "campaign_id",
/// "CloudItemCategory2" → "item_category2"). A few members travel as named.
std::string ToName(AnalyticsManager::Parameters parameters);

/// The member's own name ("CloudLevelStart").
const char* memberName(AnalyticsManager::Events events);
const char* memberName(AnalyticsManager::Parameters parameters);

}  // namespace game::Extensions
