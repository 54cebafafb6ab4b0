/*
 * Keeps the level records in memory and stores them as one JSON text in the preferences. A lookup
 * on an empty list loads it, storing the seed text first when there is nothing yet; setRecord
 * changes the list and writes it out whole. A record is identified by its level name and
 * difficulty together.
 */
#include "game/battle/result/HighScore.h"

#include <nlohmann/json.hpp>

#include "game/battle/GameSave.h"
#include "game/session/GameSession.h"

namespace game {

namespace {
constexpr const char* prefKey = "highScore";
}

HighScore& HighScore::getInstance() { return GameSession::current().highScores; }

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
    std::string stored = GameSave::getPrefsStr(prefKey);
    if (stored.empty()) {
        stored = seedJson;
        GameSave::setPrefsStr(prefKey, stored);
    }
    // Cleared so that loading again does not add the records a second time.
    data.listHighScore.clear();
    // A damaged record list is read as far as it is whole rather than
    // stopping the result screen.
    const auto root = nlohmann::json::parse(stored, nullptr, false);
    // Text that does not parse gives a discarded value, which is not an object, so the list stays
    // empty. contains has to come before the lookup, which on a const value needs the key to
    // exist.
    if (!root.is_object() || !root.contains("listHighScore") || !root["listHighScore"].is_array()) return;
    for (const auto& r : root["listHighScore"]) {
        if (!r.is_object()) continue;
        data.listHighScore.emplace_back(r.value("levelName", std::string{}), r.value("time", 0),
                                        r.value("numStar", 0), r.value("difficult", 0));
    }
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

// Overwrites without comparing, so the caller decides whether the new result is better. The same
// level on another difficulty gets its own entry.
void HighScore::setRecord(const std::string& levelName, int time, int numStar, int difficult) {
    if (auto* r = find(levelName, difficult)) {
        r->time = time;
        r->numStar = numStar;
    } else {
        data.listHighScore.emplace_back(levelName, time, numStar, difficult);
    }
    GameSave::setPrefsStr(prefKey, toJson(data));
}

}  // namespace game
