#pragma once

namespace game {

/// Which open-slot count a slot extension raises.
enum class TypeExtend { MAIN = 0, MATERIAL = 1, ATTRITION = 2 };

}  // namespace game
