#pragma once

#include <array>
#include <string>

namespace game {

/// The four kinds of chest, the index of every per-kind table. Stored as its
/// number in the chest designer file.
enum class ChestType { SILVER = 0, GOLDEN = 1, DIAMOND = 2, LEGENDARY = 3 };

/// The fixed prices and countdowns of the chest kinds.
namespace Chests {

inline constexpr int kindCount = 4;
/// Kinds 0..2 come back free on a countdown; the legendary never does.
inline constexpr int freeKinds = 3;
/// Chests opened at once by the x10 buttons.
inline constexpr int tenfold = 10;

/// The key that opens each kind, an attrition item of the catalogue.
inline const std::array<std::string, kindCount> keyCode = {"SILVER-KEY", "GOLDEN-KEY", "DIAMOND-KEY",
                                                           "LEGENDARY-KEY"};
/// Rubies for one chest; ten cost nine times as much.
inline constexpr std::array<int, kindCount> rubyX1 = {30, 60, 90, 120};
inline constexpr std::array<int, kindCount> rubyX10 = {270, 540, 810, 1080};
/// Seconds until a free key of kinds 0..2 comes back.
inline constexpr std::array<int, freeKinds> countDownSec = {600, 28800, 86400};

inline int index(ChestType type) {
    return static_cast<int>(type);
}
inline bool hasFreeKey(ChestType type) {
    return index(type) < freeKinds;
}
/// Where the start of the free-key countdown of a kind 0..2 is stored
/// ("COUNTDOWN-KEY1" ...).
inline std::string countDownKey(ChestType type) {
    return "COUNTDOWN-KEY" + std::to_string(index(type) + 1);
}

}  // namespace Chests
}  // namespace game
