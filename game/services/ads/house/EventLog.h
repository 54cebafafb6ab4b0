#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace game::Services::Ads {

/// The mediation service's event log: one JSON object per line appended to
/// a file in the data folder, {"time": "2026-12-20T10:00:00", "name": ...,
/// "params": {...}}. Events stay on the device. Main thread only.
class EventLog {
  public:
    EventLog(std::filesystem::path file, std::function<engine::DateTime()> now);

    /// `params`: a JSON object, or null for none (written as {}).
    void append(const std::string& name, const nlohmann::ordered_json& params);
    /// The events appended since this log was created (this run).
    const std::vector<nlohmann::ordered_json>& thisRun() const { return thisRun_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    std::function<engine::DateTime()> now_;
    std::vector<nlohmann::ordered_json> thisRun_;
    bool failedOnce_ = false;  // a write error is logged once, not per event
};

/// "YYYY-MM-DDTHH:MM:SS".
std::string timeText(engine::DateTime moment);

}  // namespace game::Services::Ads
