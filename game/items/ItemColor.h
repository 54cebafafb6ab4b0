#pragma once

#include <array>
#include <string>

namespace game {

/// Rarity of an item. Stored as its number in designer files and saves.
enum class ItemColor { WHITE = 0, GREEN = 1, BLUE = 2, PINK = 3, YELLOW = 4, RED = 5 };

inline constexpr int itemColorCount = 6;

/// The rarity's name as the item popups show it ("Common" ... "Legendary").
const std::string& itemColorName(ItemColor color);
/// The rarity's tint: red, green, blue, alpha in 0..1.
std::array<float, 4> itemColorRgba(ItemColor color);
/// The colour word used inside item codes ("WHITE" ... "RED").
const std::string& itemColorCodeName(ItemColor color);

}  // namespace game
