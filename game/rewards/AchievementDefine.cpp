/*
 * Finds a catalogue achievement by a linear search; the pointer refers into the achievements
 * vector.
 */
#include "game/rewards/AchievementDefine.h"

namespace game {

const Achievement* AchievementDefine::getAchievement(const std::string& code) const {
    for (const auto& achievement : achievements)
        if (achievement.code == code) return &achievement;
    return nullptr;
}

}  // namespace game
