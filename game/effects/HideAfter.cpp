/*
 * Each enable drops pending countdowns and starts one that deactivates the object.
 */
#include "game/effects/HideAfter.h"

#include "engine/core/GameObject.h"

namespace game {

void HideAfter::onEnable() {
    cancelAllInvokes();
    invoke([this] { gameObject().setActive(false); }, seconds_);
}

}  // namespace game
