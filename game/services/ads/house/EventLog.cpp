/*
 * Keeps analytics events in memory for this run and appends each as one JSON line to a file. A
 * failed write does not lose the event from thisRun(), because it is stored there first.
 */
#include "game/services/ads/house/EventLog.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"

namespace game::Services::Ads {

std::string timeText(engine::DateTime moment) {
    const auto c = moment.civil();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return text;
}

EventLog::EventLog(std::filesystem::path file, std::function<engine::DateTime()> now)
    : file_(std::move(file)), now_(std::move(now)) {}

void EventLog::append(const std::string& name, const nlohmann::ordered_json& params) {
    nlohmann::ordered_json event;
    event["time"] = timeText(now_());
    event["name"] = name;
    // Anything that is not an object, null included, is written as {}.
    event["params"] = params.is_object() ? params : nlohmann::ordered_json::object();
    thisRun_.push_back(event);

    std::ofstream out(file_, std::ios::app);
    // An indent of -1 keeps the event on one line. Invalid UTF-8 is replaced rather than thrown
    // on, so a bad string cannot stop the game.
    out << event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
    // A file that could not be opened also ends up here, since the stream is then already in a
    // failed state.
    if (!out && !failedOnce_) {
        failedOnce_ = true;
        engine::Log::error("event log: cannot write " + file_.string());
    }
}

}  // namespace game::Services::Ads
