#pragma once

namespace game {

/// The game's name as the window's title shows it.
inline constexpr const char* gameTitle = "Tarrowind";

}  // namespace game
