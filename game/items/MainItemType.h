#pragma once

#include <string>
#include <vector>

namespace game {

/// The equipment slot a piece of equipment goes into.
enum class MainItemType { ARMOR = 0, RING = 1, GLOVER = 2, AMULET = 3, PANTS = 4, SHOE = 5 };

/// Member names in value order, also the slot words of equipment codes.
const std::vector<std::string>& mainItemTypeNames();

}  // namespace game
