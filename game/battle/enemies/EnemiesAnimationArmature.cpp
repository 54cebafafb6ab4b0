#include "game/battle/enemies/EnemiesAnimationArmature.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/enemies/Enemies.h"

namespace game {
namespace {

// The nearest Enemies on this object or above it.
Enemies* owningEnemy(engine::GameObject* object) {
    for (; object; object = object->parent())
        if (auto* enemy = object->getComponent<Enemies>()) return enemy;
    return nullptr;
}

engine::GameObject* childBelow(engine::GameObject& from, const char* name) {
    for (engine::GameObject* o = &from; o; o = o->parent())
        if (auto* found = o->find(name)) return found;
    return nullptr;
}

}  // namespace

void EnemiesAnimationArmature::onCreate() {
    if (auto* enemy = owningEnemy(&gameObject())) parrent = enemy;
    if (auto* s = gameObject().getComponent<engine::SkeletonAnimation>()) skeleton = s;
    if (auto* box = childBelow(gameObject(), boxName)) boxFake = box;
    if (auto* box = childBelow(gameObject(), skillBoxName)) boxFakeSkill = box;
}

void EnemiesAnimationArmature::onStart() {
    if (skeleton) listen(skeleton->events(), [this](const std::string& name) { onEvent(name); });
}

void EnemiesAnimationArmature::playAnimation(const std::string& isName, bool isLoop) {
    // A box belongs to the clip that opened it: a clip cut short (by a hit,
    // a new attack or death) never reaches its "box_disable".
    if (boxFake) boxFake->setActive(false);
    if (boxFakeSkill) boxFakeSkill->setActive(false);
    if (skeleton) skeleton->play(isName, isLoop);
}

void EnemiesAnimationArmature::onEvent(const std::string& name) {
    engine::Log::info(name);
    if (name == eventDone) {
        // The attack raises "control" just before "done": a walk begun there
        // keeps its walking clip and stays uninterruptible.
        if (parrent && engine::Tween::isMoving(parrent->gameObject())) return;
        playAnimation(idle, true);
        if (parrent) parrent->canGetHit = true;
    } else if (name == eventBoxEnable || name == eventBoxDisable) {
        if (boxFake) boxFake->setActive(name == eventBoxEnable);
    } else if (name == eventControl) {
        if (parrent) parrent->control();
    } else if (name == eventSkillEnable || name == eventSkillDisable) {
        if (boxFakeSkill) boxFakeSkill->setActive(name == eventSkillEnable);
    }
}

}  // namespace game
