#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// One level record: the best (shortest) winning time on a level and
/// difficulty, with the stars of that victory.
struct HighScoreLevel {
    std::string levelName;  // "2-13"
    int time = 0;           // seconds; 0 = no time yet
    int numStar = 0;
    int difficult = 0;  // 0 Easy, 1 Normal, 2 Hard

    HighScoreLevel() = default;
    HighScoreLevel(std::string levelName, int time, int numStar, int difficult)
        : levelName(std::move(levelName)), time(time), numStar(numStar), difficult(difficult) {}
};

struct HighScoreData {
    std::vector<HighScoreLevel> listHighScore;
};

/// The level records, stored as JSON under the preference "highScore". The
/// store is read on first use; an empty store gets the seed record of 1-1
/// on Easy (no time, no stars).
class HighScore {
  public:
    /// The running game session's records.
    static HighScore& getInstance();

    /// The loaded records; empty until the first getRecord.
    HighScoreData data;

    /// The record of a level and difficulty, loading the store on first use.
    std::optional<HighScoreLevel> getRecord(const std::string& levelName, int difficult);
    /// Overwrites time and stars of the record, or appends one, then saves.
    /// Works on the loaded list: call getRecord first.
    void setRecord(const std::string& levelName, int time, int numStar, int difficult);
    /// Lookup in the loaded list only; nullptr when absent.
    HighScoreLevel* find(const std::string& levelName, int difficult);

    /// Forgets the loaded list: the next lookup reads the store afresh.
    void reset() { data.listHighScore.clear(); }

    /// The stored form of a record list.
    static std::string toJson(const HighScoreData& d);
    /// The seed written when the store has no records.
    static constexpr const char* seedJson =
        R"({"listHighScore":[{"levelName":"1-1","time":0,"numStar":0,"difficult":0}]})";

  private:
    void load();
};

}  // namespace game
