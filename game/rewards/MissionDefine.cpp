/*
 * Finds a catalogue mission by a linear search; the pointer refers into the missions vector.
 */
#include "game/rewards/MissionDefine.h"

namespace game {

const Mission* MissionDefine::getMission(const std::string& code) const {
    for (const auto& mission : missions)
        if (mission.code == code) return &mission;
    return nullptr;
}

}  // namespace game
