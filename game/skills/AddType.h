#pragma once

namespace game {

/// What a passive skill raises; a designer label, read by no rule.
enum class AddType { HP = 0, DEF = 1, ATK = 2, SPEED = 3, GOLD = 4, EXP = 5, MATERIAL = 6, SPECIAL = 7 };

}  // namespace game
