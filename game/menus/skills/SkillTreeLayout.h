#pragma once

#include <array>

#include "engine/core/Math.h"

namespace game::SkillTreeLayout {

// Where each skill's node stands on the tree, which grows downward from its
// two roots: the basic attack's side on the left, the tornado's on the
// right. Columns and rows are grid cells of the tree's scroll content; the
// lines between the nodes follow the catalogue's successors.

struct Place {
    const char* code;
    int column;
    int row;
};

inline constexpr std::array<Place, 16> places{{
    {"NORMAL-ATK", 1, 0},
    {"ADD-ATK", 0, 1},
    {"ADD-HP", 1, 1},
    {"ADD-DEF", 2, 1},
    {"FAST-PUNCH", 0, 2},
    {"RESTORE-HP", 1, 2},
    {"RETURN-DAMAGE", 2, 2},
    {"SUMMON", 0, 3},
    {"TORNADO", 4, 0},
    {"FAST-SHOOT", 3, 1},
    {"ADD-SPEED", 5, 1},
    {"SOLRAY", 3, 2},
    {"NOVAORB", 3, 3},
    {"ADD-GOLD", 4, 2},
    {"ADD-MAT", 5, 2},
    {"ADD-EXP", 6, 2},
}};

inline constexpr int columns = 7;
/// Wide enough for the longest skill name at the least readable size; the
/// tree is wider than its view and slides sideways.
inline constexpr float columnWidth = 150;
inline constexpr float rowHeight = 150;
inline constexpr float firstRowY = 62;
inline constexpr float nodeSize = 84;
/// The tree's size in canvas pixels.
inline constexpr engine::Vec2 contentSize{columns * columnWidth, 612};

/// The centre of a cell's node, from the content's top left corner.
inline constexpr engine::Vec2 centre(int column, int row) {
    return {columnWidth * (static_cast<float>(column) + 0.5f),
            firstRowY + rowHeight * static_cast<float>(row)};
}

}  // namespace game::SkillTreeLayout
