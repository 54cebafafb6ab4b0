/*
 * Looks up the skeleton on creation, because enabling already plays the clip through it. Without a
 * skeleton, or with an empty clip name, playing does nothing, and without the finishing event the
 * object stays shown.
 */
#include "game/battle/pet/ArmatureAnimChoose.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace game {

void ArmatureAnimChoose::onCreate() {
    skeleton = gameObject().getComponent<engine::SkeletonAnimation>();
}

void ArmatureAnimChoose::onEnable() {
    playAnimation(false);
}

void ArmatureAnimChoose::onStart() {
    if (skeleton) listen(skeleton->events(), [this](const std::string& name) { onEvent(name); });
}

void ArmatureAnimChoose::playAnimation(bool isLoop) {
    if (skeleton && !animName.empty()) skeleton->play(animName, isLoop);
}

void ArmatureAnimChoose::onEvent(const std::string& name) {
    if (name == eventEffectDone) gameObject().setActive(false);
}

}  // namespace game
