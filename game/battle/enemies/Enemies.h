#pragma once

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/physics/ContactListener.h"
#include "engine/ui/Sprite.h"
#include "game/battle/hero/Person.h"
#include "game/data/EnemyDefine.h"

namespace engine {
class AudioSource;
class FrameAnimator;
class GameObject;
}  // namespace engine

namespace game {

class Hero;
class GameManager;
class EnemiesAnimationArmature;

/// The behaviour every enemy and boss shares: scaling on entry, walking
/// towards the hero, attacking in its window, taking the hero's hits by
/// tag, reactions, return damage and death with its pay-out.
///
/// A scene component on the enemy's root object, which also carries the
/// enemy's hurt box (a trigger collider): the hero's boxes touching it reach
/// onTriggerEnter. An enemy has no per-frame logic; it decides when a walk
/// ends and when an animation raises "control". Species override the
/// virtual operations below and their own clone().
///
/// Parts of its own tree (animation driver, sound source, effects, number
/// displays) are found again when an instance is created, so a clone of a
/// template points into its own copy. `hero` and `_gamemanager` are set by
/// the battle flow before resetObjStart().
class Enemies : public Person, public engine::ContactListener {
  public:
    /// Per-kind switches for the two reactions to a hit.
    struct ListSkill {
        bool avoidSkill = false;     // after being hit, retreat 3..5 units
        bool hadFightsback = false;  // after being hit, strike back
    };

    /// Child names the instance binds its parts by.
    static constexpr const char* attEffectName = "AttEffect";
    static constexpr const char* hitSparkName = "HitSpark";
    static constexpr const char* hitNumbersName = "HitNumbers";
    static constexpr const char* critNumbersName = "CritNumbers";

    Enemies() = default;
    Enemies(const Enemies&) = default;

    // --- template ---
    /// The kind's asset path (its name); the pool finds idle enemies by it.
    std::string code;
    /// Attack window: attacks when distanceMin < distance to the hero < distanceMax.
    float distanceMax = 2, distanceMin = 0.5f;
    EnemiesAnimationArmature* _animations = nullptr;
    engine::GameObject* attEffect = nullptr;
    float timeDelayEffect = 0, timeDestroyEffect = 0;
    bool addRigibodyWhenDie = false;
    /// The height its body falls to when it dies with addRigibodyWhenDie
    /// (the floor is y = 0; a flyer's art hangs around its origin).
    float fallY = 0;
    /// World y the enemy stands at (flying kinds stand higher).
    float posYBefore = 0;
    engine::GameObject* hitEffectParticle = nullptr;
    engine::AudioSource* _audio = nullptr;
    engine::ClipPtr audioAttack, audioDie;
    ListSkill _listSkill;
    engine::SpriteRef avatar;

    // --- battle flow ---
    bool isBoss = false;
    Hero* hero = nullptr;
    /// The battle it fights in; empty once that battle's scene is gone (the
    /// pool keeps its enemies for the next battle).
    engine::Handle<GameManager> _gamemanager;
    /// The kind's row; null when the level names a kind missing from the table.
    const EnemyDefine* _enemyDefine = nullptr;
    bool hadItem = false;
    int materialCodeDrop = 0, materialNumDrop = 0;

    // --- runtime ---
    float posFllow = 0;
    float timeDistance = 0;
    bool canGetHit = false;
    float distanceWithHero = 0;
    engine::FrameAnimator* _animatorHit = nullptr;
    int damageBefore = 0;

    /// Spawn reset: stats for the level and difficulty, idle, boss bar, first walk.
    void resetObjStart();
    /// After a continue: interruptible again, every tween of the scene
    /// stopped, idle, and deciding afresh on the next frame.
    void resetObj();
    void triggerHero();
    void triggerHero(int _damage);
    void superSkillHero(float posX);
    void stopAudio();
    void playAudio(const engine::ClipPtr& clip);
    void playAudio(const engine::ClipPtr& clip, float timeDelay);

    // Virtual operations, in the order species override them.
    void hit(int _damage) override;
    void die() override;
    virtual void control();
    virtual void attack();
    virtual void skill();
    virtual void updatePosition();
    virtual void idle();
    virtual void setVolumeSound(float _volume);

    /// Takes the hero's hits by the tag of the touching box.
    void onTriggerEnter(engine::GameObject& other) override;

    /// The battle is paused or decided: enemies neither decide nor take hits.
    static bool battleHalted();

  protected:
    void onCreate() override;
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<Enemies>(*this); }

    /// Faces `x`: rotation zero (the art faces left) when x is left of the enemy.
    void faceTowards(float x);
    float x() const;
    /// A walk target on the enemy's side of the hero, crossing over when a
    /// door's 2-unit margin is in the way.
    float pickWalkTarget();
    /// `x` kept inside the section, a door's 2-unit margin from either end:
    /// the ground the hero's blows reach. Unchanged without doors.
    float withinReach(float x) const;
    /// Every move the enemy makes of its own or by a knock-back: a tween to
    /// `to` whose x stays within reach, so no walk, reaction, rush or push
    /// leaves an enemy where the hero cannot fight it.
    void moveWithinReach(engine::Vec3 to, float seconds, engine::Ease ease = engine::Ease::OutExpo,
                         float delay = 0);

  private:
    void bindParts();
    void scaleStats();
    void knockBack();
    /// Takes the blow of the hero's side whose box carries `tag`.
    void heroBlow(const std::string& tag);
    /// Where a blow from the hero meets this body (world units).
    engine::Vec2 contactPoint() const;
    void payOut();
    void countKill();
    engine::Routine walkEnd(float seconds);
    engine::Routine decideAfterContinue();
    engine::Routine avoidReaction();
    engine::Routine fightBack();
    engine::Routine showAttEffect();
    engine::Routine showHitSpark();
    engine::Routine hideLater();
    engine::Routine delayedAudio(engine::ClipPtr clip, float timeDelay);

    /// The end of the current walk; a new walk replaces it with its tween.
    int walkRoutine_ = 0;
};

}  // namespace game
