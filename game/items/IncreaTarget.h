#pragma once

namespace game {

/// The stat a bonus option raises. Only DEF, ATK and HP count toward the
/// player's stats; the others are display texts.
enum class IncreaTarget { DEF = 0, ATK = 1, HP = 2, SPEED = 3, CRITDAMAGE = 4, CRITRATE = 5, DAMAGE = 6 };

}  // namespace game
