#pragma once

namespace game {

/// How a bonus option adds: a flat amount or a percentage of the stat so far.
enum class TypeBonus { ADD = 0, PERCENT = 1 };

}  // namespace game
