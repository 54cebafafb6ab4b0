#pragma once

namespace game {

/// Kind of an item definition.
enum class ItemType { MAIN = 0, SCROLL = 1, RES = 2, ATTRITION = 3 };

}  // namespace game
