#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/battle/flow/BattleContext.h"
#include "game/battle/hero/HeroFlags.h"
#include "game/battle/hero/Person.h"

namespace engine {
class AudioSource;
class FrameAnimator;
class GameObject;
}  // namespace engine

namespace game {

class GameManager;
class HeroAnimationsControl;

/// The player's fighter in the battle scene. Reads its combat values from the
/// player record and the learned skills when it starts, publishes its attack
/// damages in GameSave for the enemies, and runs the actions the battle flow
/// forwards from the player's input. Horizontal moves, lunges and knock-backs
/// are done here; jumps, spins and attacks are animations whose events (see
/// HeroAnimationsControl) open and close the hit boxes.
///
/// Scene references are set by the scene builder before the first frame and
/// are owned by the scene; any of them may be null in a bare test scene.
class Hero : public Person {
  public:
    /// The hero reads its strength from the player's record and skills and
    /// shares its damage values with the battle through `battle`.
    explicit Hero(const BattleContext& battle) : battle_(battle) {}

    /// The hero's sound slots, filled by the scene builder.
    struct AudioGame {
        /// Loops the run sound while the hero walks.
        engine::AudioSource* run = nullptr;
        engine::ClipPtr fastPunch, fastAtt, start, solray, novaorb, attack, jump, rotationSort, rotationLong,
            combo, hit1, hit2, hit3, die, aura;
    };

    /// How far (world units) the hero may go past either edge of the camera's zone.
    static constexpr float distanceWithCam = 6;
    /// The lunge and the heavy blow's knock-back only move the hero while it
    /// is less than this far ahead of the camera in that direction.
    static constexpr float distanceLunge = 8;

    /// The flags the hero shares with its animation driver and the battle
    /// flow's input handlers, held by the game session.
    static HeroFlags& flags();

    // --- scene references (not owned) ---
    HeroAnimationsControl* animations = nullptr;
    GameManager* _gameManager = nullptr;
    engine::GameObject* fakeCircle = nullptr;
    engine::GameObject* fakeSolray = nullptr;
    engine::GameObject* fakeMutilAtt = nullptr;
    engine::GameObject* fakeSkill3 = nullptr;
    /// Plays "heroHit" when the hero is hurt.
    engine::FrameAnimator* hitAnimator = nullptr;
    engine::GameObject* auraEffect = nullptr;
    engine::GameObject* auraEffect2 = nullptr;
    engine::AudioSource* _audio = nullptr;
    /// Hurt and death sounds.
    engine::AudioSource* _audioSourceHitObj = nullptr;
    /// Impact of a landed normal attack; its clip is preset.
    engine::AudioSource* _audioSoundImpact = nullptr;
    AudioGame _audioGame;
    engine::GameObject* dieEffectPar = nullptr;
    /// Flash shown at every hit taken.
    engine::GameObject* bgHitEffect = nullptr;
    /// Every attack box of the hero; all are switched off on death.
    std::vector<engine::GameObject*> allBoxAttack;

    // --- state ---
    bool isMove = false;
    /// Direction held: -1 left, 0 none, 1 right.
    int arrow = 0;
    /// Which variant the third skill fires: 0 none, 1 "FAST-SHOOT", 2 "SOLRAY", 3 "NOVAORB".
    int numSKillActive = 0;
    bool is_AURA_up = false;
    /// Damages and defence to restore when AURA ends.
    int dameAttackNormal = 0, dameSkill = 0, dameSkillNovaorb = 0, defenseBefore = 0;
    /// Full hit points of this battle.
    int HpBefore = 0;
    /// Position in the attack combo, 0..4.
    int countCombo = 0;
    /// Movement allowed by the current animation.
    bool canMove = true;
    /// Low-health threshold: 15 % of the starting hit points.
    int HpDyingOut = 0;
    /// Seconds since the last attack press.
    float timeOutAttack = 0;
    bool returnDamage = false;
    /// Share of a blow sent back to the enemy that struck ("RETURN-DAMAGE").
    float percentReturnDamage = 0;
    /// Hit points restored every 5 s ("RESTORE-HP").
    int numHpRestore = 0;

    // --- actions (game loop only; refused ones return without effect) ---
    /// Not paused, no action running, alive.
    bool checkAction() const;
    void heroStart();
    void moveLeft();
    void moveRight();
    void idle();
    void jump();
    void attack();
    void skill_rotation();
    void skill_2();
    void skill_3();
    void AURA();
    void hit(int _damage) override;
    /// Knock-back from a heavy blow coming from x = `posX`; the damage comes through hit().
    void superHit(float posX);
    void die() override;
    void win();
    void addExp(int value);
    void updateUIHero();
    void setVolumeSound(float volume);
    /// Faces the art the way the held direction points (unchanged when none is held).
    void setRotationHero();
    void playAudioImpact();

    /// The battle-start values: from the player record, the learned skills,
    /// the video bonus and the first battle. Run once when the hero is
    /// created, so the battle flow's first frame already finds them.
    void readHeroData();

  protected:
    void onCreate() override;
    /// Links the battle screen (full hit points, experience bar, the
    /// regeneration icon) and starts the regeneration, once the scene is built.
    void onStart() override;
    void onUpdate(float dt) override;

  private:
    BattleContext battle_;
    void move(int direction);
    void face(int direction);
    /// The art faces right (its rotation about y is 0).
    bool facesRight() const;
    /// Short move along x by `dx` (0.2 s, exponential ease-out, after
    /// `delay`), unless the hero is distanceLunge or more ahead of the camera that way.
    void push(float dx, float delay);
    void showAuraEffects(bool shown);
    void setAuraIcons(bool shown);
    void applyVideoBonus();
    void rememberAuraRestore();

    bool soundOn() const;
    void playSound(const engine::ClipPtr& clip);
    void playSoundDelayed(engine::ClipPtr clip, float delay);
    /// Waits `delay`, loops `clip` on the main source for `length` seconds, then stops it.
    void playSoundTimed(engine::ClipPtr clip, float delay, float length);

    engine::Routine auraRoutine();
    engine::Routine restoreHpRoutine();
    engine::Routine stopSoundsRoutine();
    engine::Routine loopSoundFor(engine::ClipPtr clip, float delay, float length);
};

}  // namespace game
