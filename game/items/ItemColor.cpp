/*
 * Translates a rarity into its display name, its tint and the word used in item codes. The three
 * tables are parallel and follow the numeric order of ItemColor, so a new rarity needs an entry at
 * the same position in each. Every lookup goes through index, which keeps the position inside the
 * tables.
 */
#include "game/items/ItemColor.h"

namespace game {
namespace {

const std::array<std::string, itemColorCount> names = {"Common",   "Uncommon", "Rare",
                                                       "Mythical", "Imortal",  "Legendary"};
// ItemContent.cpp builds the expected equipment codes from these words, so changing one makes the
// catalogue check refuse the existing codes.
const std::array<std::string, itemColorCount> codeNames = {"WHITE", "GREEN", "BLUE", "PINK", "YELLOW", "RED"};
const std::array<std::array<float, 4>, itemColorCount> tints = {{{1, 1, 1, 1},
                                                                 {0, 1, 0, 1},
                                                                 {0, 0, 1, 1},
                                                                 {1, 0, 1, 1},
                                                                 {1, 0.92156863f, 0.015686275f, 1},
                                                                 {1, 0, 0, 1}}};

// Out-of-range values (a bad save) read as WHITE rather than past the table.
size_t index(ItemColor color) {
    // 5 stays 5, while 6 and -1 both become 0.
    const int i = static_cast<int>(color);
    return i >= 0 && i < itemColorCount ? static_cast<size_t>(i) : 0;
}

}  // namespace

const std::string& itemColorName(ItemColor color) {
    return names[index(color)];
}
std::array<float, 4> itemColorRgba(ItemColor color) {
    return tints[index(color)];
}
const std::string& itemColorCodeName(ItemColor color) {
    return codeNames[index(color)];
}

}  // namespace game
