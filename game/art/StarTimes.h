#pragma once

#include <optional>
#include <string>

#include "game/player/HighScore.h"

namespace game {

/// The star times as the player reads them, on the pre-play sheet and under
/// the battle clock: the limits come from the battle's grading.
namespace StarTimes {

/// Seconds as minutes and seconds: 120 is "2:00", 95 is "1:35".
std::string clockText(int seconds);
/// "3 stars under 2:00" for the three-star limit, "2 stars under 3:30" for
/// the two-star one.
std::string limitText(int limitSeconds);
/// Both limits on one line, the three-star one first: "Stars: 3 under
/// 2:00, 2 under 3:30".
std::string bothLimitsText();
/// The player's record of a level at a difficulty (0 Easy, 1 Normal, 2
/// Hard): its time and stars, or that it is not won yet.
std::string recordText(const std::optional<HighScoreLevel>& record, int difficulty);

}  // namespace StarTimes
}  // namespace game
