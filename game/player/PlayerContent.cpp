// Loads the player's stat curve and checks it: rows 1..99 of at least four
// integers with a positive experience, positive bases, five ascending VIP
// thresholds.
#include <cmath>
#include <sstream>

#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"

namespace game {
namespace {

const std::string defineFile = "player/PlayerDefine.json";
constexpr double maxGrowthPercent = 100;
constexpr int maxBaseStat = 1000000;
constexpr int maxTopStat = 100000000;

[[noreturn]] void failDefine(const std::string& where, const std::string& what) {
    ContentLoader::fail(defineFile, where + ": " + what);
}

// The integers of one row; false when a cell is not a whole number.
bool parseRow(const std::string& row, std::vector<long long>& cells) {
    std::istringstream in(row);
    std::string cell;
    // A trailing comma adds no cell and an empty row passes with none, so the caller still has to
    // check the count.
    while (std::getline(in, cell, ',')) {
        size_t used = 0;
        try {
            // An empty or non-numeric cell, or a value beyond long long, makes stoll throw and the
            // row count as malformed.
            cells.push_back(std::stoll(cell, &used));
        } catch (const std::exception&) {
            return false;
        }
        // stoll stops at the first character it cannot use, so only blanks may follow: "12 "
        // passes, "12x" and "1.5" are refused.
        if (cell.find_first_not_of(" ", used) != std::string::npos) return false;
    }
    return true;
}

// A base stat and its growth per level in percent: a growth from 0 to 100
// whose stat at the top level leaves room for the equipment's bonuses.
void checkGrowth(const std::string& fields, int base, double growth) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(growth >= 0 && growth <= maxGrowthPercent))
        failDefine("entry bases: field " + fields, "growth outside 0..100 percent");
    if (base > maxBaseStat) failDefine("entry bases: field " + fields, "base above 1000000");
    // Comes after the two limits above, so grown is called only with a bounded base and growth.
    if (PlayerDefine::grown(base, growth, PlayerData::maxLevel) > maxTopStat)
        failDefine("entry bases: field " + fields, "grows beyond 100000000 by level 99");
}

void checkDefine(const PlayerDefine& d) {
    // Row 0 has to be present so that the index of a row matches its number, but its content is
    // not checked.
    if (d.playerStats.size() < PlayerData::maxLevel + 1)
        failDefine("entry playerStats: field length", "has " + std::to_string(d.playerStats.size()) +
                                                          " rows, needs 100 (rows 1 to 99 are read)");
    for (size_t r = 1; r <= PlayerData::maxLevel; ++r) {
        std::vector<long long> cells;
        const std::string where = "entry playerStats[" + std::to_string(r) + "]";
        if (!parseRow(d.playerStats[r], cells)) failDefine(where + ": field row", "not a list of integers");
        if (cells.size() < 4) failDefine(where + ": field row", "fewer than four values");
        // The upper bound keeps the value inside int, and the lower one keeps the progress ratios
        // in PlayerData from dividing by zero.
        if (cells[3] < 1 || cells[3] > 2000000000)
            failDefine(where + ": field exp (index 3)", "must be positive");
    }
    if (d.baseHp < 1 || d.baseDamage < 1 || d.baseDef < 0)
        failDefine("entry bases: field baseHp/baseDamage/baseDef",
                   "hp and damage must be positive, def not negative");
    checkGrowth("baseHp/increHpPerLevel", d.baseHp, d.increHpPerLevel);
    checkGrowth("baseDamage/increDamagePerLevel", d.baseDamage, d.increDamagePerLevel);
    checkGrowth("baseDef/increDefPerLevel", d.baseDef, d.increDefPerLevel);
    if (d.iapGiftPoint.size() != 5)
        failDefine("entry iapGiftPoint: field length", "expected 5 VIP thresholds");
    // The negated comparison refuses equal neighbours and NaN, including a NaN in entry 0, which
    // is tested only as the neighbour of entry 1.
    for (size_t i = 1; i < d.iapGiftPoint.size(); ++i)
        if (!(d.iapGiftPoint[i] > d.iapGiftPoint[i - 1]) || !std::isfinite(d.iapGiftPoint[i]))
            failDefine("entry iapGiftPoint[" + std::to_string(i) + "]: field value",
                       "thresholds must ascend");
}

}  // namespace

// Shares checkDefine with loading, so a rule added there applies to both.
std::string PlayerDefine::problem(const GameAssets&) const {
    return contentProblem([&] { checkDefine(*this); });
}

// assets.playerDefine must already point to an object, since the loader fills it in place; the
// check follows because it reads the loaded values.
void loadPlayerContent(GameAssets& assets, const ContentLoader& loader) {
    loader.load(defineFile, *assets.playerDefine);
    checkDefine(*assets.playerDefine);
}

}  // namespace game
