/*
 * Switches the hero art's skin as this object is enabled or disabled.
 */
#include "game/battle/hero/AuraSkin.h"

#include "engine/anim/SkeletonAnimation.h"

namespace game {

void AuraSkin::onEnable() {
    if (art) art->setSkin("AURA");
}

void AuraSkin::onDisable() {
    if (art) art->setSkin("default");
}

}  // namespace game
