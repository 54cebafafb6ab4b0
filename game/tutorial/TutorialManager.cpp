#include "game/tutorial/TutorialManager.h"

#include "game/data/SessionValue.h"

namespace game {

bool& TutorialManager::isTutorialing() {
    return SessionValue<TutorialFlag>::get().running;
}

}  // namespace game
