#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace game::Services::Analytics {

/// An event's parameters: a JSON object of name → value in the order given,
/// or null for none.
using EventValues = nlohmann::ordered_json;

/// An analytics back-end. Called from the game loop.
class IAnalyticsService {
  public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const EventValues& keyValues) = 0;
};

}  // namespace game::Services::Analytics
