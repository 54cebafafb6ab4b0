/*
 * Parses a typed level such as "1-7" and a difficulty into numbers, or into nothing when either is
 * malformed.
 */
#include "app/LevelChoice.h"

namespace app {
namespace {

// A whole decimal number of at most three digits, else -1.
int smallNumber(const std::string& text) {
    // Three digits at most keep std::stoi from overflowing, and -1 fails the range checks in
    // parse, so bad text needs no separate error path.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(text);
}

}  // namespace

std::optional<LevelChoice> LevelChoice::parse(const std::string& level, const std::string& difficulty) {
    const auto dash = level.find('-');
    if (dash == std::string::npos) return std::nullopt;
    LevelChoice c{smallNumber(level.substr(0, dash)), smallNumber(level.substr(dash + 1)),
                  smallNumber(difficulty)};
    if (c.map < 1 || c.level < 1 || c.difficulty < 0 || c.difficulty > 2) return std::nullopt;
    return c;
}

}  // namespace app
