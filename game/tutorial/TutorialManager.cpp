/*
 * Returns the session's flag by reference, so callers can also set it.
 */
#include "game/tutorial/TutorialManager.h"

#include "game/session/GameSession.h"

namespace game {

bool& TutorialManager::isTutorialing() {
    return GameSession::current().isTutorialing;
}

}  // namespace game
