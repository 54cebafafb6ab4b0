#pragma once

#include <optional>
#include <string>

namespace app {

/// A level to play: map and level ("1-7") and a difficulty 0 (Easy),
/// 1 (Normal), 2 (Hard). Whether the level exists is the content's business.
struct LevelChoice {
    int map = 0;
    int level = 0;
    int difficulty = 0;

    std::string name() const { return std::to_string(map) + "-" + std::to_string(level); }
    /// "M-L" and "0".."2"; nothing when either is malformed.
    static std::optional<LevelChoice> parse(const std::string& level, const std::string& difficulty);
};

}  // namespace app
