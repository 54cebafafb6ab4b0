#pragma once

#include <string>
#include <vector>

#include "game/rewards/Achievement.h"

namespace game {

/// The achievement catalogue (designer data, never stored).
class AchievementDefine {
  public:
    std::vector<Achievement> achievements;

    /// The first achievement counting `code`, or nullptr.
    const Achievement* getAchievement(const std::string& code) const;

    template <class F>
    void fields(F& f) {
        f("achievements", achievements);
    }
};

}  // namespace game
