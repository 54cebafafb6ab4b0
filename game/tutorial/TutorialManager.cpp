/*
 * Supplies the tutorial's name table, built once on the first call, and a writable reference to
 * the running flag held in the session's TutorialFlag.
 */
#include "game/tutorial/TutorialManager.h"

#include "game/data/SessionValue.h"

namespace game {

const std::vector<std::string>& TutorialManager::typeNames() {
    // Must keep the order of Type's values, because typeName indexes by value: 5 gives SHOP_EVENT.
    static const std::vector<std::string> names = {"NONE",       "START",      "UPGRADE",         "SKILL",
                                                   "ACESSORIES", "SHOP_EVENT", "MISSION_VIDGIFT", "EVENT"};
    return names;
}

bool& TutorialManager::isTutorialing() {
    return SessionValue<TutorialFlag>::get().running;
}

}  // namespace game
