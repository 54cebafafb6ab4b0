/*
 * Runs one summon of the pet: a flight in, two crossings of the arena, then everything put away.
 * playAnimationAttack plays the flight, whose closing event reaches onEvent; that switches on the
 * glow and the damage box, measures the ends and hands over to the sweep routine. The routine
 * moves the rig root, while the art under it only turns. The end of a summon hides box, beams and
 * glow again, so that the next flight in starts without them.
 */
#include "game/battle/pet/PetAnimation.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/battle/EffectSounds.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/flow/GameManager.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillData.h"

namespace game {
namespace {

void show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

float doorX(engine::GameObject* door, float fallback) {
    return door ? door->transform().worldPosition().x : fallback;
}

}  // namespace

void PetAnimation::onCreate() {
    skeleton = gameObject().getComponent<engine::SkeletonAnimation>();
}

engine::GameObject& PetAnimation::rigRoot() const {
    return gameObject().parent() ? *gameObject().parent() : gameObject();
}

void PetAnimation::onStart() {
    // The check keeps a single subscription; a second one would run onEvent twice per event and
    // start two sweeps.
    if (skeleton && !subscription_)
        subscription_ = skeleton->events().add([this](const std::string& name) { onEvent(name); });
    if (DataHolder* data = DataHolder::Instance())
        GameSave::current().damagePet = data->skillData->getDamageAskill("SUMMON");
}

void PetAnimation::onEnable() {
    effectSounds().play(_audioPet);
}

void PetAnimation::playAnimationAttack() {
    if (skeleton) skeleton->play(fly, false);
}

void PetAnimation::onEvent(const std::string& name) {
    if (name != eventDone) return;
    show(effect, true);
    show(boxFake, true);
    if (skeleton) skeleton->play(attack, true);
    const float here = rigRoot().transform().worldPosition().x;
    engine::GameObject* doorLeft = _gameManager ? _gameManager->doorLeft : nullptr;
    engine::GameObject* doorRight = _gameManager ? _gameManager->doorRight : nullptr;
    // Without doors the pet's own x stands in: at x = 2 the first sweep runs from 7 to -3. With
    // doors at -10 and 10 it runs from 15 to -15, which is 30 units in 5 s.
    left = {doorX(doorLeft, here) - sweepBeyondDoor, sweepY, 0};
    right = {doorX(doorRight, here) + sweepBeyondDoor, sweepY, 0};
    startRoutine(sweep());
}

engine::Routine PetAnimation::sweep() {
    engine::GameObject& root = rigRoot();
    startRoutine(laterAudio(laserDelay));
    root.transform().setWorldPosition(right);
    transform().rotationY = 180;
    engine::Tween::moveTo(root, left, sweepSeconds, engine::Ease::Linear);
    show(bem1, true);
    show(bem, false);
    // The 0.1 s beyond the tween keeps the two moves apart, so the way back starts from the left
    // end.
    co_await waitSeconds(sweepWait);
    transform().rotationY = 0;
    show(bem1, false);
    show(bem, true);
    engine::Tween::moveTo(root, right, sweepSeconds, engine::Ease::Linear);
    co_await waitSeconds(sweepWait);
    show(effect, false);
    show(boxFake, false);
    stopEveryTween();
    show(bem1, false);
    show(bem, false);
    if (_audioPet) _audioPet->stop();
    if (_audioLaser) _audioLaser->stop();
    // Comes last, because it switches off the whole rig, the object this routine runs on included.
    root.setActive(false);
}

engine::Routine PetAnimation::laterAudio(float delay) {
    co_await waitSeconds(delay);
    effectSounds().play(_audioLaser);
}

// The enemies live in the persistent scene once pooled, the pet in the
// battle's: both scenes' tweens stop.
void PetAnimation::stopEveryTween() {
    engine::Tween::killAll(scene());
    engine::Scene& persistent = engine().scenes().persistentScene();
    if (&persistent != &scene()) engine::Tween::killAll(persistent);
}

}  // namespace game
