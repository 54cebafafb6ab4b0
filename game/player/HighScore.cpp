#include "game/player/HighScore.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/data/Prefs.h"
#include "game/data/SessionValue.h"

namespace game {

namespace {
constexpr const char* prefKey = "highScore";

/// The integer member `name` of a record when it lies in lo..hi; `fallback`
/// when the record has no such member; nothing when it is of another kind
/// or out of range.
std::optional<int> member(const nlohmann::json& r, const char* name, int lo, int hi, int fallback = 0) {
    auto it = r.find(name);
    if (it == r.end()) return fallback;
    if (!it->is_number_integer()) return std::nullopt;
    const auto v = it->get<long long>();
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

/// A stored record the level map can show: a level name, a time not
/// negative, 0..3 stars, a difficulty 0..2. Anything else is skipped.
std::optional<HighScoreLevel> readRecord(const nlohmann::json& r) {
    if (!r.is_object()) return std::nullopt;
    const auto name = r.find("levelName");
    if (name != r.end() && !name->is_string()) return std::nullopt;
    const auto time = member(r, "time", 0, INT_MAX), stars = member(r, "numStar", 0, 3),
               difficult = member(r, "difficult", 0, 2);
    if (!time || !stars || !difficult) return std::nullopt;
    return HighScoreLevel(name == r.end() ? std::string() : name->get<std::string>(), *time, *stars,
                          *difficult);
}

}  // namespace

HighScore& HighScore::getInstance() {
    return SessionValue<HighScore>::get();
}

std::string HighScore::toJson(const HighScoreData& d) {
    // Ordered so the stored form keeps the field order of a record.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& r : d.listHighScore)
        list.push_back({{"levelName", r.levelName},
                        {"time", r.time},
                        {"numStar", r.numStar},
                        {"difficult", r.difficult}});
    nlohmann::ordered_json root;
    root["listHighScore"] = std::move(list);
    return root.dump();
}

void HighScore::load() {
    std::string stored = Prefs::store().getString(prefKey);
    if (stored.empty()) {
        stored = seedJson;
        Prefs::store().setString(prefKey, stored);
    }
    data.listHighScore.clear();
    // A damaged record list is read as far as it is whole rather than
    // stopping the result screen; a record of the wrong kinds is skipped.
    const auto root = nlohmann::json::parse(stored, nullptr, false);
    if (!root.is_object() || !root.contains("listHighScore") || !root["listHighScore"].is_array()) return;
    for (const auto& r : root["listHighScore"])
        if (auto record = readRecord(r)) data.listHighScore.push_back(std::move(*record));
}

std::optional<HighScoreLevel> HighScore::getRecord(const std::string& levelName, int difficult) {
    if (data.listHighScore.empty()) load();
    if (const auto* r = find(levelName, difficult)) return *r;
    return std::nullopt;
}

HighScoreLevel* HighScore::find(const std::string& levelName, int difficult) {
    for (auto& r : data.listHighScore)
        if (r.levelName == levelName && r.difficult == difficult) return &r;
    return nullptr;
}

void HighScore::setRecord(const std::string& levelName, int time, int numStar, int difficult) {
    if (auto* r = find(levelName, difficult)) {
        r->time = time;
        r->numStar = numStar;
    } else {
        data.listHighScore.emplace_back(levelName, time, numStar, difficult);
    }
    Prefs::store().setString(prefKey, toJson(data));
}

}  // namespace game
