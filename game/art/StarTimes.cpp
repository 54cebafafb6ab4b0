/*
 * Formats battle times, star limits and records as text for the player. The limits' star counts
 * come from BattleOutcome::starsFor(), so the wording follows the battle's grading.
 */
#include "game/art/StarTimes.h"

#include <algorithm>

#include "game/economy/BattleOutcome.h"

namespace game::StarTimes {

std::string clockText(int seconds) {
    // Negative times show as 0:00, and minutes do not roll into hours: 3600 gives "60:00".
    seconds = std::max(seconds, 0);
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string limitText(int limitSeconds) {
    // A time just under the limit earns what the limit promises.
    const int stars = BattleOutcome::starsFor(limitSeconds - 1);
    return std::to_string(stars) + " stars under " + clockText(limitSeconds);
}

std::string bothLimitsText() {
    const int three = BattleOutcome::threeStarSeconds, two = BattleOutcome::twoStarSeconds;
    return "Stars: " + std::to_string(BattleOutcome::starsFor(three - 1)) + " under " + clockText(three) +
           ", " + std::to_string(BattleOutcome::starsFor(two - 1)) + " under " + clockText(two);
}

std::string recordText(const std::optional<HighScoreLevel>& record, int difficulty) {
    static constexpr const char* names[] = {"EASY", "NORMAL", "HARD"};
    const std::string head = std::string("Your best on ") + names[std::clamp(difficulty, 0, 2)] + ": ";
    // The missing record is tested first, so numStar is read only when there is one; a record
    // without stars counts as not won.
    if (!record || record->numStar < 1) return head + "not won yet";
    const int stars = record->numStar;
    return head + clockText(record->time) + ", " + std::to_string(stars) + (stars == 1 ? " star" : " stars");
}

}  // namespace game::StarTimes
