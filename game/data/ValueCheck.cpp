/*
 * Tests loaded numbers and list sizes and keeps the first failure as a text. The other checks word
 * their own reason and end in require, the only place that writes the problem; every check returns
 * the object so that calls can be chained.
 */
#include "game/data/ValueCheck.h"

namespace game {

ValueCheck& ValueCheck::range(std::string_view field, long long value, long long lo, long long hi) {
    if (failed() || (value >= lo && value <= hi)) return *this;
    return require(false, field,
                   std::to_string(value) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

ValueCheck& ValueCheck::count(std::string_view field, std::size_t size, std::size_t lo, std::size_t hi) {
    if (failed() || (size >= lo && size <= hi)) return *this;
    const std::string needed = lo == hi ? std::to_string(lo) : std::to_string(lo) + ".." + std::to_string(hi);
    return require(false, field, std::to_string(size) + " entries, needs " + needed);
}

ValueCheck& ValueCheck::each(std::string_view field, const std::vector<int>& values, int lo, int hi) {
    // Stops at the first bad entry and names it by index: a bad third value of "cost" is reported
    // as "cost[2]".
    for (std::size_t i = 0; i < values.size() && !failed(); ++i) range(fieldAt(field, i), values[i], lo, hi);
    return *this;
}

ValueCheck& ValueCheck::require(bool ok, std::string_view field, std::string_view reason) {
    // The ": " keeps the text non-empty even when field and reason are empty, which failed()
    // depends on.
    if (!failed() && !ok) problem_ = std::string(field) + ": " + std::string(reason);
    return *this;
}

std::string fieldAt(std::string_view list, std::size_t index, std::string_view field) {
    std::string path = std::string(list) + "[" + std::to_string(index) + "]";
    if (!field.empty()) path.append(".").append(field);
    return path;
}

}  // namespace game
