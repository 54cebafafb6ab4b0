/*
 * Drives an enemy from its stat scaling to its death. resetObjStart prepares it and starts a first
 * walk; the end of each walk calls control(), which attacks or picks the next walk. The hero's
 * blows enter through onTriggerEnter and reach hit(), which lowers HP, may start a reaction and
 * hands over to die() for the rewards and the pool. Two flags steer this: isDie shuts out further
 * decisions and blows, while canGetHit decides only whether a blow shows a reaction.
 */
#include "game/battle/enemies/Enemies.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/core/SceneManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/drops/EnemiesPooling.h"
#include "game/battle/drops/ListCoins.h"
#include "game/battle/drops/ScoreEffect.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"
#include "game/battle/flow/BossInfo.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hero/Hero.h"
#include "game/battle/result/UIHeroInfo.h"
#include "game/battle/scenery/BattleImpacts.h"
#include "game/battle/scenery/HitFlash.h"
#include "game/battle/scenery/HitPause.h"
#include "game/data/Runtime.h"
#include "game/player/PlayerData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/MissionData.h"
#include "game/root/DataHolder.h"
#include "game/sound/ComfortSettings.h"
#include "game/sound/EffectSounds.h"

namespace game {
namespace {

// Margin kept from either door when choosing a walk target.
constexpr float doorMargin = 2;
constexpr float knockBackDistance = 0.5f;
constexpr float knockBackSeconds = 0.2f;

// Adds the difficulty share of `v`: Normal half, Hard 70 %.
int withDifficulty(int v) {
    using engine::saturatingAdd, engine::saturatingTrunc;
    // The share is added to the full value and its fraction dropped: with a share of 0.5, 201
    // gains 100 and becomes 301. A difficulty other than 1 or 2 adds nothing.
    if (DataHolder::selection().difficult == 1)
        return saturatingAdd(v,
                             saturatingTrunc(static_cast<float>(v) * GameConfig::current().difficultNormal));
    if (DataHolder::selection().difficult == 2)
        return saturatingAdd(v, saturatingTrunc(static_cast<float>(v) * GameConfig::current().difficultHard));
    return v;
}

// Drops the fraction, so 7 at a factor of 1.5 gives 10, and holds the result within the int range.
int scaled(int base, float factor) {
    return engine::saturatingTrunc(static_cast<float>(base) * factor);
}

}  // namespace

// Refuses new decisions and new hits only; a walk or a routine already running isn't stopped by
// it.
bool Enemies::battleHalted() {
    return GameSave::current().gamePasue || GameSave::current().endGame;
}

void Enemies::onCreate() {
    bindParts();
    // The enemy outlives the battle scene, so it may belong to another scene than the active one,
    // which resetObj has to allow for.
    gameObject().dontDestroyOnLoad();
}

// A part whose object isn't found keeps the pointer it already had.
void Enemies::bindParts() {
    engine::GameObject& self = gameObject();
    if (auto* a = self.getComponentInChildren<EnemiesAnimationArmature>(true)) _animations = a;
    if (auto* s = self.getComponent<engine::AudioSource>()) _audio = s;
    if (auto* o = self.find(attEffectName)) attEffect = o;
    if (auto* o = self.find(hitSparkName)) hitEffectParticle = o;
    if (auto* o = self.find(hitNumbersName)) hitEffect = o->getComponent<ScoreEffect>();
    if (auto* o = self.find(critNumbersName)) oneHitEffect = o->getComponent<ScoreEffect>();
}

float Enemies::x() const {
    return transform().worldPosition().x;
}

void Enemies::faceTowards(float targetX) {
    // Unrotated, the enemy looks left. A target at exactly its own x counts as being to the right.
    transform().rotationY = targetX < x() ? 0 : vectorMoveRotion.y;
}

void Enemies::scaleStats() {
    // A test game keeps the stats the enemy already has, without growth or difficulty.
    if (_gamemanager && _gamemanager->isTestGame) return;
    if (_enemyDefine) {
        const EnemyDefine& row = *_enemyDefine;
        speed = row.speed;
        // Growth is exponential: an increase of 1.5 at level 2 gives 2.25, so 100 damage becomes
        // 225, and level 0 leaves the row's values as they are. Since the row is read afresh,
        // growth doesn't pile up when the enemy is reused. Speed isn't scaled.
        const float f = std::pow(row.increase, static_cast<float>(level));
        damage = scaled(row.damage, f);
        defend = scaled(row.defense, f);
        HP = scaled(row.hp, f);
        EXP = scaled(row.exp, f);
    }
    damage = withDifficulty(damage);
    defend = withDifficulty(defend);
    HP = withDifficulty(HP);
    EXP = withDifficulty(EXP);
}

void Enemies::resetObjStart() {
    // Must come before the boss panel is set up below, which is given the final HP.
    scaleStats();
    damageBefore = damage;
    if (_animations) _animations->playAnimation(_animations->idle, true);
    canGetHit = true;
    isDie = false;
    _animatorHit = gameObject().getComponent<engine::FrameAnimator>();
    if (isBoss) {
        if (BossInfo::instance) BossInfo::instance->onSetup(_name, HP, avatar);
        if (_gamemanager && _gamemanager->mapTurnObj) _gamemanager->mapTurnObj->setActive(false);
        if (_gamemanager && _gamemanager->BossInfoObj) _gamemanager->BossInfoObj->setActive(true);
    }
    // The first walk leads to the door on the enemy's own side of the hero: left of him with the
    // left door at -10, it heads for -8. Without a hero the comparison is false, so the right door
    // is used.
    const float heroX = hero ? hero->transform().worldPosition().x : x();
    engine::GameObject* left = _gamemanager ? _gamemanager->doorLeft : nullptr;
    engine::GameObject* right = _gamemanager ? _gamemanager->doorRight : nullptr;
    if (x() < heroX)
        posFllow = left ? left->transform().worldPosition().x + doorMargin : heroX;
    else
        posFllow = right ? right->transform().worldPosition().x - doorMargin : heroX;
    updatePosition();
}

void Enemies::resetObj() {
    canGetHit = true;
    // The old walk's end would otherwise make a decision of its own beside the one scheduled
    // below.
    stopRoutine(walkRoutine_);
    // Every tween of the battle stops: the enemies' (in the persistent
    // scene once they have been pooled) and the battle scene's own.
    engine::Tween::killAll(scene());
    engine::Scene* battle = engine().scenes().activeScene();
    if (battle && battle != &scene()) engine::Tween::killAll(*battle);
    if (_animations) _animations->playAnimation(_animations->idle, true);
    startRoutine(decideAfterContinue());
}

// The defeat refused every decision (a walk that ended meanwhile decided
// nothing, an attack's "control" was cut short by the idle): without a new
// one the enemy would stand for good. A frame later every enemy of the
// field has been reset, so no other reset stops the walk this one starts.
engine::Routine Enemies::decideAfterContinue() {
    co_await nextFrame();
    control();
}

void Enemies::control() {
    if (battleHalted() || isDie || !hero) return;
    const float heroX = hero->transform().worldPosition().x;
    faceTowards(heroX);
    distanceWithHero = std::fabs(heroX - x());
    // Both limits are exclusive: with 1 and 3, a distance of 2 attacks, while 1 or 3 walks.
    // Standing too close therefore also leads to a walk.
    if (distanceMin < distanceWithHero && distanceWithHero < distanceMax) {
        attack();
        return;
    }
    posFllow = pickWalkTarget();
    updatePosition();
}

// Needs a hero, which control() has checked. The target keeps to the enemy's side of the hero
// unless the door is in the way. With the hero at 5, a roll of 4 and the right door at 10, the
// target 9 lies past the limit of 8, so a new roll is taken to the hero's left.
float Enemies::pickWalkTarget() {
    auto& random = GameRandom::get();
    const float heroX = hero->transform().worldPosition().x;
    const float r = random.range(distanceMin, distanceMax);
    engine::GameObject* left = _gamemanager ? _gamemanager->doorLeft : nullptr;
    engine::GameObject* right = _gamemanager ? _gamemanager->doorRight : nullptr;
    if (x() >= heroX) {
        const float target = heroX + r;
        if (right && target > right->transform().worldPosition().x - doorMargin)
            return heroX - random.range(distanceMin, distanceMax);
        return target;
    }
    const float target = heroX - r;
    if (left && target < left->transform().worldPosition().x + doorMargin)
        return heroX + random.range(distanceMin, distanceMax);
    return target;
}

// A missing door leaves its side unlimited. With doors at -10 and 10, a target of 12 becomes 8.
float Enemies::withinReach(float targetX) const {
    engine::GameObject* left = _gamemanager ? _gamemanager->doorLeft : nullptr;
    engine::GameObject* right = _gamemanager ? _gamemanager->doorRight : nullptr;
    if (left) targetX = std::max(targetX, left->transform().worldPosition().x + doorMargin);
    if (right) targetX = std::min(targetX, right->transform().worldPosition().x - doorMargin);
    return targetX;
}

void Enemies::moveWithinReach(engine::Vec3 to, float seconds, engine::Ease ease, float delay) {
    to.x = withinReach(to.x);
    engine::Tween::moveTo(gameObject(), to, seconds, ease, delay);
}

void Enemies::updatePosition() {
    canGetHit = false;
    // Clamped before the facing and the distance are worked out, so the walk time fits the way
    // really covered.
    posFllow = withinReach(posFllow);
    faceTowards(posFllow);
    timeDistance = std::fabs(posFllow - x());
    // `speed` is seconds per unit, so a larger value is slower: 4 units at 0.5 take 2 s.
    const float seconds = timeDistance * speed;
    const engine::Vec3 at = transform().worldPosition();
    moveWithinReach({posFllow, at.y, 0}, seconds, engine::Ease::Linear);
    if (_animations) _animations->playAnimation(_animations->move, true);
    // Only the newest walk may end in a decision; an older walkEnd would call control() in the
    // middle of this one.
    stopRoutine(walkRoutine_);
    walkRoutine_ = startRoutine(walkEnd(seconds));
}

engine::Routine Enemies::walkEnd(float seconds) {
    co_await waitSeconds(seconds);
    control();
}

// Starts the clip, the sound and the effect only. Damage reaches the hero through triggerHero(),
// and no follow-up decision is scheduled here.
void Enemies::attack() {
    canGetHit = false;
    if (_animations) _animations->playAnimation(_animations->attack, false);
    playAudio(audioAttack);
    if (attEffect) startRoutine(showAttEffect());
}

engine::Routine Enemies::showAttEffect() {
    co_await waitSeconds(timeDelayEffect);
    attEffect->setActive(true);
    co_await waitSeconds(timeDestroyEffect);
    attEffect->setActive(false);
}

void Enemies::skill() {
    canGetHit = false;
}

void Enemies::idle() {
    // A call arriving after death would replace the die animation.
    if (isDie) return;
    if (_animations) _animations->playAnimation(_animations->idle, true);
    canGetHit = true;
}

void Enemies::setVolumeSound(float _volume) {
    if (_audio) _audio->setVolume(_volume);
}

void Enemies::stopAudio() {
    if (_audio) _audio->stop();
}

void Enemies::playAudio(const engine::ClipPtr& clip) {
    if (!clip || !effectSounds().ready(_audio)) return;
    _audio->setClip(clip);
    _audio->play();
}

void Enemies::playAudio(const engine::ClipPtr& clip, float timeDelay) {
    startRoutine(delayedAudio(clip, timeDelay));
}

// Takes the clip by value because the routine outlives the call, and a reference could dangle
// after the wait.
engine::Routine Enemies::delayedAudio(engine::ClipPtr clip, float timeDelay) {
    co_await waitSeconds(timeDelay);
    playAudio(clip);
}

void Enemies::triggerHero() {
    triggerHero(damage);
}

void Enemies::triggerHero(int _damage) {
    if (!hero) return;
    hero->hit(_damage);
    // The added defence cancels the enemy's own, so it loses the returned share.
    if (hero->returnDamage)
        hit(engine::saturatingAdd(
            defend, engine::saturatingTrunc(hero->percentReturnDamage * static_cast<float>(_damage))));
}

void Enemies::superSkillHero(float posX) {
    if (hero) hero->superHit(posX);
}

void Enemies::onTriggerEnter(engine::GameObject& other) {
    // Since a dead enemy leaves here, isDie being set after heroBlow means that this very blow
    // killed it.
    if (isDie) return;
    heroBlow(other.tag());
    // The hero's finishing blow stops the time a moment.
    if (isDie && _gamemanager && _gamemanager->hitPause) _gamemanager->hitPause->finishingBlow();
}

// The tag of the touching object selects which of the hero's damage values applies; an unknown tag
// does nothing.
void Enemies::heroBlow(const std::string& tag) {
    if (tag == "heroAtt") {
        hit(GameSave::current().damageAtt);
        if (hero) hero->playAudioImpact();
    } else if (tag == "mutilSkill") {
        // The hit comes before the push, so knockBack() can see whether the enemy died of it.
        hit(GameSave::current().damageSkill2);
        knockBack();
    } else if (tag == "circle") {
        hit(GameSave::current().damageSkill3);
        knockBack();
    } else if (tag == "Pet") {
        hit(GameSave::current().damagePet);
    } else if (tag == "tornado") {
        hit(GameSave::current().damageRotation);
    }
}

void Enemies::knockBack() {
    // A dead enemy keeps its fall: the knock-back would replace that move.
    if (isDie || !hero) return;
    const engine::Vec3 at = transform().worldPosition();
    // Pushes away from the hero; at equal x the push goes left.
    const float away = hero->transform().worldPosition().x < at.x ? knockBackDistance : -knockBackDistance;
    moveWithinReach({at.x + away, at.y, 0}, knockBackSeconds);
}

void Enemies::hit(int _damage) {
    if (battleHalted() || isDie) return;
    rdOneHit = GameRandom::get().range(0, 100);
    // heroOneHit is the chance measured against the roll, and 0 rules a critical out. With 100
    // damage and 30 defence, a normal blow takes 70 and a critical one 120, as the defence is
    // subtracted after the factor.
    const bool critical = rdOneHit < GameSave::current().heroOneHit;
    // Held at the int range: a huge blow kills, it never wraps into healing.
    int taken = critical
                    ? engine::saturatingTrunc(static_cast<float>(_damage) * 1.5f - static_cast<float>(defend))
                    : engine::saturatingSub(_damage, defend);
    // Defence never absorbs a blow entirely: 40 damage against 50 defence would give -10, which
    // would heal, and takes 1 instead.
    if (taken < 1) taken = 1;
    if (critical && oneHitEffect) oneHitEffect->showEffectOneHit(taken);
    if (!critical && hitEffect) hitEffect->showEffect(taken);
    damageHit = taken;
    HP = engine::saturatingSub(HP, taken);
    // While a spark is showing no second routine starts, as the first one's end would cut the
    // newer spark short.
    if (hitEffectParticle && !hitEffectParticle->activeSelf()) startRoutine(showHitSpark());
    if (BattleImpacts* impacts = _gamemanager ? _gamemanager->impacts : nullptr)
        impacts->spark(contactPoint());
    if (UIHeroInfo::ins) UIHeroInfo::ins->comboCount();
    if (isBoss && BossInfo::instance) BossInfo::instance->updateUI(HP);
    if (HP < 0) {
        die();
        // Leaves before the reactions, which would play the hit animation over the death.
        return;
    }
    // The damage is already done at this point. Walking and attacking clear the flag, so a blow
    // landing then isn't answered by a flinch, a dodge or a counter-attack.
    if (canGetHit) {
        if (_animations) _animations->playAnimation(_animations->hit, false);
        if (_listSkill.avoidSkill) startRoutine(avoidReaction());
        if (_listSkill.hadFightsback) startRoutine(fightBack());
    }
    // The player may have turned the flash off.
    if (_animatorHit && _gamemanager && _gamemanager->context().comfort.hitFlashes())
        _animatorHit->play(HitFlash::stateName);
}

// Lies 0.4 units to the hero's side of the enemy: at x 5 with the hero at 2 it is 4.6. Without a
// hero it is on the right, and without a spark object its height is 1 above the enemy's position.
engine::Vec2 Enemies::contactPoint() const {
    const engine::Vec3 at = transform().worldPosition();
    const float y = hitEffectParticle ? hitEffectParticle->transform().worldPosition().y : at.y + 1;
    const float towardHero = hero && hero->transform().worldPosition().x < at.x ? -0.4f : 0.4f;
    return {at.x + towardHero, y};
}

engine::Routine Enemies::showHitSpark() {
    hitEffectParticle->setActive(true);
    co_await waitSeconds(1);
    hitEffectParticle->setActive(false);
}

engine::Routine Enemies::avoidReaction() {
    co_await waitSeconds(0.4);
    // Checked again because the enemy may have died during the wait.
    if (isDie || !hero) co_return;
    const float heroX = hero->transform().worldPosition().x;
    const float r = GameRandom::get().range(3.0f, 5.0f);
    // Retreats on its own side: with the hero at 2, the enemy at 3 and a roll of 4, it heads for
    // 6. updatePosition() holds the target within the doors.
    posFllow = x() > heroX ? heroX + r : heroX - r;
    updatePosition();
}

engine::Routine Enemies::fightBack() {
    co_await waitSeconds(0.3);
    if (!isDie) attack();
}

void Enemies::die() {
    // Set first, so hits and decisions are refused from here on. A walk routine still waiting
    // needs no stop, since its control() call returns at once.
    isDie = true;
    // Has to precede the fall below, which is itself a tween on this object and would be killed
    // with the rest.
    engine::Tween::kill(gameObject());
    if (_animations) {
        _animations->playAnimation(_animations->die, false);
        if (_animations->boxFake) _animations->boxFake->setActive(false);
        if (_animations->boxFakeSkill) _animations->boxFakeSkill->setActive(false);
    }
    const engine::Vec3 at = transform().worldPosition();
    if (addRigibodyWhenDie) engine::Tween::moveTo(gameObject(), {at.x, fallY, 0}, 1);
    if (BattleImpacts* impacts = _gamemanager ? _gamemanager->impacts : nullptr) {
        impacts->burst(contactPoint());
        // The body meets the ground as its fall ends: a flyer's takes a second.
        impacts->dust({at.x, 0}, addRigibodyWhenDie ? 1.f : 0.35f);
    }
    if (_gamemanager) _gamemanager->checkGame(this);
    // Hiding waits 3 s, which leaves time for the one-second fall and the dust.
    startRoutine(hideLater());
    // The tutorial battle pays nothing and drops nothing; a bare scene
    // without a battle has no tutorial to hold the pay-out back.
    const bool paying = !_gamemanager || _gamemanager->tutorialDone;
    if (paying) payOut();
    playAudio(audioDie);
    if (paying && _gamemanager && hadItem) _gamemanager->instanceItem(at.x);
    if (paying && _gamemanager && materialCodeDrop != 0)
        _gamemanager->instanceMaterial(materialCodeDrop, materialNumDrop, at.x);
    if (EnemiesPooling::instance) EnemiesPooling::instance->add(this);
    // Stands outside the paying check, so a kill in the tutorial battle counts as well.
    countKill();
}

engine::Routine Enemies::hideLater() {
    co_await waitSeconds(3);
    gameObject().setActive(false);
}

void Enemies::payOut() {
    if (ListCoins::ins) ListCoins::ins->showCoin(transform().worldPosition());
    // Held at the largest int: a designer's huge experience must not wrap negative.
    const int e =
        engine::saturatingAdd(EXP, engine::saturatingMul(EXP, GameConfig::current().addExpDropBase) / 100);
    // The takings and the hero get the same amount. With 55 EXP and a bonus of 5, 275 / 100 adds 2
    // and makes 57.
    if (_gamemanager) _gamemanager->takings.addExp(e);
    if (hero) hero->addExp(e);
    if (UIHeroInfo::ins) UIHeroInfo::ins->updateUIEXP();
    engine::Log::info("this.EXP " + std::to_string(EXP));
    engine::Log::info("GameConfig.addExpDropBase " + std::to_string(GameConfig::current().addExpDropBase));
}

void Enemies::countKill() {
    if (_gamemanager) _gamemanager->takings.addKill();
    DataHolder* data = DataHolder::Instance();
    if (!data) return;
    // A boss counts for the takings and its own mission only, not for the monster mission, the
    // achievement or the player's total.
    if (isBoss) {
        data->missionData->addDone("KILL-BOSS", 1);
        return;
    }
    data->missionData->addDone("KILL-MONS", 1);
    data->achievementData->addDone("KILL-MONSTER", 1);
    data->playerData->addTotalKillMons(1);
}

}  // namespace game
