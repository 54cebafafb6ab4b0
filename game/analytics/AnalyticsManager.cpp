/*
 * Funnels every analytics call into one LogEvent overload that cleans the name, logs the event and
 * forwards it to the back-ends. The typed overloads translate enum members through Extensions
 * first, and the named helpers only choose an event and its parameters.
 */
#include "game/analytics/AnalyticsManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/analytics/Extensions.h"
#include "game/services/ads/IMediationProvider.h"
#include "game/services/analytics/MultiAnalyticsService.h"

namespace game {

using P = AnalyticsManager::Parameters;

void AnalyticsManager::onStart() {
    // The mediation provider is looked up once, here, so one registered later is not picked up.
    _analyticsService = std::make_unique<Services::Analytics::MultiAnalyticsService>(
        engine().service<Services::Ads::IMediationProvider>());
}

void AnalyticsManager::LogEvent(const std::string& eventName, const EventValues& keyValues) {
    std::string name = eventName;
    std::replace(name.begin(), name.end(), ' ', '_');
    // Logged before the start check, so dropped events still leave a trace. The replace handler
    // swaps invalid UTF-8 for a substitute character, where the default would throw.
    engine::Log::info(
        "AnalyticsManager LogEvent " + name + " " +
        (keyValues.is_null() ? "" : keyValues.dump(-1, ' ', false, EventValues::error_handler_t::replace)));
    if (!_analyticsService) {
        engine::Log::info("AnalyticsManager not started; " + name + " dropped");
        return;
    }
    _analyticsService->LogEvent(name, keyValues);
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    LogEvent(eventName, EventValues());
}

void AnalyticsManager::LogEvent(Events events) {
    LogEvent(Extensions::ToName(events));
}

void AnalyticsManager::LogEvent(Events events, const ParameterValues& keyValues) {
    EventValues values;  // stays null, no parameters, for an empty list
    // The first assignment turns the null value into an object. Two parameters with the same wire
    // name share one key, and the later value wins.
    for (const auto& [key, value] : keyValues) values[Extensions::ToName(key)] = value;
    LogEvent(Extensions::ToName(events), values);
}

void AnalyticsManager::LevelStart(const std::string& level, int difficult) {
    // LevelStart("3-2", 1) goes out as "level_start" with level_name "3-2" and level_difficult 1.
    LogEvent(Events::CloudLevelStart, {{P::CloudLevelName, level}, {P::LevelDifficult, difficult}});
}

void AnalyticsManager::LevelStatus(const std::string& level, int difficult, const std::string& status) {
    LogEvent(Events::LevelStatus,
             {{P::CloudLevelName, level}, {P::LevelDifficult, difficult}, {P::LevelStatus, status}});
}

void AnalyticsManager::TutorialBegin(const std::string& name) {
    LogEvent(Events::CloudTutorialBegin, {{P::TutorialName, name}});
}

void AnalyticsManager::TutorialComplete(const std::string& name) {
    LogEvent(Events::CloudTutorialComplete, {{P::TutorialName, name}});
}

void AnalyticsManager::TutorialSkip(const std::string& name, int step) {
    // Shares its event with TutorialComplete; only the extra tutorial_step parameter tells a skip
    // from a real completion.
    LogEvent(Events::CloudTutorialComplete, {{P::TutorialName, name}, {P::TutorialStep, step}});
}

void AnalyticsManager::RateUs(const std::string& location) {
    LogEvent(Events::RateUs, {{P::Location, location}});
}

}  // namespace game
