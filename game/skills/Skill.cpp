/*
 * Looks up upgrade prices in the comma-separated cost strings and fills level values into the
 * detail text. Both price getters go through costAt, which parses the whole string again on each
 * call.
 */
#include "game/skills/Skill.h"

#include <charconv>
#include <string_view>

namespace game {
namespace {

int costAt(const std::string& costs, int curLevel) {
    // Level 9 reads the last entry, the price of 9 -> 10; level 10 has no next step.
    if (curLevel < 0 || curLevel >= Skill::maxLevel) return -1;
    std::vector<int> entries;
    // One bad entry makes the price -1 at every level, not just its own.
    if (!Skill::parseCosts(costs, entries)) return -1;
    return entries[static_cast<size_t>(curLevel)];
}

}  // namespace

int Skill::getGoldNextLevel(int curLevel) const {
    return costAt(goldUpgrades, curLevel);
}

int Skill::getRubyNextLevel(int curLevel) const {
    return costAt(rubyUpgrades, curLevel);
}

bool Skill::parseCosts(const std::string& costs, std::vector<int>& out) {
    out.clear();
    std::string_view rest = costs;
    while (true) {
        size_t comma = rest.find(',');
        // Without a further comma the count is npos, and substr takes all that remains.
        std::string_view entry = rest.substr(0, comma);
        while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
        int value = 0;
        auto [ptr, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        // Refuses an empty entry ("5,,7") and leftover characters ("12a" stops at the a).
        if (entry.empty() || ec != std::errc() || ptr != entry.data() + entry.size()) return false;
        out.push_back(value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return out.size() == static_cast<size_t>(maxLevel);
}

std::string Skill::fillDetail(const std::string& value) const {
    static const std::string placeholder = "#VALUE";
    std::string text = detailSkill;
    // The search resumes behind the inserted text, so a value that contains "#VALUE" is not
    // replaced again without end.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

int Skill::valueAt(const std::vector<int>& values, int level) {
    if (level < 0 || static_cast<size_t>(level) >= values.size()) return 0;
    return values[static_cast<size_t>(level)];
}

}  // namespace game
