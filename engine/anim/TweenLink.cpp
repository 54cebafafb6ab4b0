/*
 * Clears the object's moves on destruction, so step() skips them.
 */
#include "engine/anim/TweenLink.h"

#include "engine/anim/Tween.h"

namespace engine {

void TweenLink::onDestroy() {
    Tween::kill(gameObject());
}

}  // namespace engine
