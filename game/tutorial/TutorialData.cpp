/*
 * Checks, resets, updates and queries the tutorial records. The queries count a sequence as done
 * only at status 1, and both problem and setTutorial accept nothing but 0 and 1.
 */
#include "game/tutorial/TutorialData.h"

#include "game/data/GameError.h"
#include "game/data/ValueCheck.h"

namespace game {

std::string TutorialData::problem(const GameAssets&) const {
    using T = TutorialManager::Type;
    ValueCheck c;
    c.count("tutorials", tutorials.size(), 6, 6);
    // The loop ends once a check has failed, so the records after a bad one are not examined.
    for (size_t i = 0; i < tutorials.size() && !c.failed(); ++i)
        c.range(fieldAt("tutorials", i, "type"), static_cast<int>(tutorials[i].type),
                static_cast<int>(T::START), static_cast<int>(T::MISSION_VIDGIFT))
            .range(fieldAt("tutorials", i, "status"), tutorials[i].status, 0, 1);
    return c.problem();
}

void TutorialData::initFirstTime() {
    for (auto& record : tutorials) record.status = 0;
}

void TutorialData::setTutorial(TutorialManager::Type type, int value) {
    // Thrown before the loop, so a refused value neither changes a record nor saves.
    if (value < 0 || value > 1) throw GameError("INVALID_AMOUNT");
    for (auto& record : tutorials) {
        if (record.type != type) continue;
        record.status = value;
        break;
    }
    save();
}

bool TutorialData::doneAllTutorial() const {
    for (const auto& record : tutorials)
        if (record.status != 1) return false;
    return true;
}

// With only SKILL pending, level 1 gives false and level 2 gives true, while doneAllTutorial,
// which ignores the level, is false at both.
bool TutorialData::hasTutorial(int playerLevel) const {
    // The skill sequence is offered from stored level 2 on; before that it
    // does not count as pending.
    const bool skillReady = playerLevel >= 2;
    for (const auto& record : tutorials) {
        if (record.status == 1) continue;
        if (record.type == TutorialManager::Type::SKILL && !skillReady) continue;
        return true;
    }
    return false;
}

}  // namespace game
