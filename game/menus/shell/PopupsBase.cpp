/*
 * Runs a popup's open and close cycle: enabling plays the opening, and onClose starts the closing
 * animation and the delayed hide side by side.
 */
#include "game/menus/shell/PopupsBase.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/battle/EffectSounds.h"
#include "game/battle/GameConfig.h"

namespace game {

void PopupsBase::onEnable() {
    if (animator) animator->play("popupOpen");
}

void PopupsBase::onClose() {
    if (animator) animator->play("popupClose");
    startRoutine(disable());
    audioClick();
}

engine::Routine PopupsBase::disable() {
    // Matches the 0.3 s of "popupClose"; a shorter wait would cut the animation off.
    co_await waitSeconds(closeDelay);
    if (parrent) parrent->setActive(false);
}

void PopupsBase::audioClick() {
    effectSounds().play(audioSource);
}

}  // namespace game
