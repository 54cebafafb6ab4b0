/*
 * Shows or hides the dot from the counter last computed.
 */
#include "game/notifiers/Notifier.h"

#include "engine/core/GameObject.h"

namespace game {

void Notifier::showDot() {
    redNote->setActive(counter > 0);
}

}  // namespace game
