/*
 * Runs the hero's side of a battle: loads the stats, answers the player's commands with clips,
 * sounds and effects, and takes damage. New actions pass checkAction and then lower heroCanAttack
 * in the shared HeroFlags, and further ones are refused while it stays down. Attack damage is kept
 * in battle_.save, where the video bonus and AURA raise it and auraRoutine writes the remembered
 * values back. hit takes defence off a blow and goes to die when HP runs out. Healing, AURA and
 * looped sounds run as routines beside onUpdate.
 */
#include "game/battle/hero/Hero.h"

#include <algorithm>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/drops/ScoreEffect.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hero/BonusIconControl.h"
#include "game/battle/hero/HeroAnimationsControl.h"
#include "game/battle/result/UIHeroInfo.h"
#include "game/battle/tutorial/CameraFollow.h"
#include "game/data/Runtime.h"
#include "game/data/SessionValue.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillData.h"
#include "game/sound/ComfortSettings.h"
#include "game/sound/EffectSounds.h"

namespace game {

// Returns a reference to one value shared by the whole session, so a write here is seen wherever
// the flags are read; it outlives the Hero, which is why onCreate resets it.
HeroFlags& Hero::flags() {
    return SessionValue<HeroFlags>::get();
}

namespace {

void setShown(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

/// Positions are tracked in x and y only; the hero stays on the z = 0 plane.
engine::Vec3 onPlane(engine::Vec3 position) {
    return {position.x, position.y, 0};
}

}  // namespace

void Hero::onCreate() {
    // A battle left mid-jump or mid-spin must not carry its flags into the next one.
    flags() = HeroFlags{};
    readHeroData();
    // The first press of a battle opens the combo.
    timeOutAttack = battle_.config.timeOutAttack;
    flags().heroCanAttack = true;
    arrow = 0;
    flags().btnMoveClick = false;
    canMove = true;
}

void Hero::onStart() {
    if (numHpRestore > 0) {
        startRoutine(restoreHpRoutine());
        BonusIconControl::show(&BonusIconControl::hp, true);
    }
    if (UIHeroInfo::ins) {
        UIHeroInfo::ins->HP = HP;
        UIHeroInfo::ins->updateUIEXP();
    }
}

// The order matters: base values, then the AURA restore values, then the video bonus, which
// refreshes them, then the tutorial override, and last the dying threshold, which needs the final
// HP.
void Hero::readHeroData() {
    const PlayerData& player = battle_.player;
    const SkillData& skills = battle_.skills;
    HP = HpBefore = player.hp;
    EXP = player.exp;
    level = player.level;
    numSKillActive = 0;
    using engine::saturatingAdd;
    // Saturating sums stop at the limits of int, so a huge stat cannot wrap round to a negative
    // damage.
    damage = battle_.save.damageAtt = saturatingAdd(player.atk, skills.getDamageAskill("NORMAL-ATK"));
    battle_.save.damageRotation = saturatingAdd(player.atk, skills.getDamageAskill("TORNADO"));
    if (skills.isLearedSkill("FAST-PUNCH"))
        battle_.save.damageSkill2 = saturatingAdd(player.atk, skills.getDamageAskill("FAST-PUNCH"));
    const char* third[] = {"FAST-SHOOT", "SOLRAY", "NOVAORB"};
    // The last learned of the three wins. With FAST-SHOOT and NOVAORB both learned, numSKillActive
    // ends as 3 with the NOVAORB damage; with none learned it stays 0 and skill_3 refuses to run.
    for (int i = 0; i < 3; ++i) {
        if (!skills.isLearedSkill(third[i])) continue;
        battle_.save.damageSkill3 = saturatingAdd(player.atk, skills.getDamageAskill(third[i]));
        numSKillActive = i + 1;
    }
    returnDamage = skills.isLearedSkill("RETURN-DAMAGE");
    percentReturnDamage =
        returnDamage ? static_cast<float>(skills.getEffectASkill("RETURN-DAMAGE")) / 100.0f : 0;
    numHpRestore = skills.isLearedSkill("RESTORE-HP") ? skills.getEffectASkill("RESTORE-HP") : 0;
    defend = defenseBefore = player.def;
    // This is integer arithmetic until the cast: an effect of 15 gives 15 * 10 / 100 = 1 and so
    // speed 11, and an effect below 10 adds nothing.
    speed = static_cast<float>(10 + skills.getEffectASkill("ADD-SPEED") * 10 / 100);
    rememberAuraRestore();
    if (battle_.selection.watchedVideoAddStat) applyVideoBonus();
    if (GameSave::getPrefsInt("theFirstGamePlay") == 0) {
        // The tutorial battle cannot be lost.
        HP = HpBefore = 999999;
        defend = 99999;
    }
    // Fifteen percent of the starting HP, rounded down: 250 HP gives 37, so the dying music is
    // asked for from 36 HP on.
    HpDyingOut = static_cast<int>(HP * 0.15);
}

// Adds a tenth to each value, so 50 becomes 55. It must run after the base values are loaded,
// since it grows what is already there.
void Hero::applyVideoBonus() {
    auto grow = [](int& value) {
        value = engine::saturatingAdd(value, engine::saturatingTrunc(value * 0.1));
    };
    grow(HP);
    grow(battle_.save.damageAtt);
    grow(battle_.save.damageSkill2);
    grow(battle_.save.damageSkill3);
    grow(defend);
    // HpBefore is the ceiling for restoreHpRoutine, so it has to rise with HP or the extra part
    // could never be healed back.
    HpBefore = HP;
    damage = battle_.save.damageAtt;
    defenseBefore = defend;
    // Taken again after the growth, so the end of AURA returns to the boosted damage and not to
    // the plain one.
    rememberAuraRestore();
}

// Stores the damage values that auraRoutine writes back. Call it after a lasting change to them
// and never while AURA is up, or the raised values would become permanent. Defence is remembered
// apart, in defenseBefore.
void Hero::rememberAuraRestore() {
    dameAttackNormal = battle_.save.damageAtt;
    dameSkill = battle_.save.damageSkill2;
    dameSkillNovaorb = battle_.save.damageSkill3;
}

// The common gate for new actions: closed while the battle is paused, while another action holds
// heroCanAttack down and after death.
bool Hero::checkAction() const {
    return !battle_.save.gamePasue && flags().heroCanAttack && !isDie;
}

void Hero::heroStart() {
    if (animations) animations->playAnimation(animations->start, false);
    playSound(_audioGame.start);
}

// --- movement ---

void Hero::moveLeft() {
    move(-1);
}
void Hero::moveRight() {
    move(1);
}

// The direction is recorded even when an action blocks the running clip, so onUpdate can move the
// hero and setRotationHero can turn it later.
void Hero::move(int direction) {
    if (CameraFollow::ins) CameraFollow::ins->isMove = true;
    arrow = direction;
    flags().btnMoveClick = true;
    isMove = true;
    if (checkAction()) {
        face(direction);
        if (animations) animations->playAnimation(animations->move, true);
        effectSounds().play(_audioGame.run);
    } else if (flags().is_longRotation || flags().jumping || flags().is_loopCombo) {
        face(direction);
    }
}

void Hero::idle() {
    flags().btnMoveClick = false;
    isMove = false;
    arrow = 0;
    // A running action keeps its own clip; only a free hero changes to the idle one.
    if (checkAction() && animations) animations->playAnimation(animations->idle, true);
}

void Hero::face(int direction) {
    // Facing right is stored as exactly 0, which facesRight relies on when it compares without a
    // tolerance.
    transform().rotationY = direction < 0 ? vectorMoveRotion.y : 0;
}

bool Hero::facesRight() const {
    return transform().rotationY == 0;
}

void Hero::setRotationHero() {
    if (arrow != 0) face(arrow);
}

void Hero::onUpdate(float dt) {
    // animationDone is what holds the hero still during punches and skills, as these clear it when
    // they begin.
    if (isMove && !battle_.save.endGame && canMove && flags().animationDone) {
        auto& position = transform().position;
        position.x += speed * static_cast<float>(arrow) * dt;
        if (const CameraFollow* cam = CameraFollow::ins) {
            // The hero may pass the camera zone by distanceWithCam at most: with zoneRight 20 and
            // a distance of 3 it stops at x = 23. Without a camera there is no limit.
            if (position.x > cam->zoneRight + distanceWithCam) {
                position = {cam->zoneRight + distanceWithCam, position.y, 0};
            } else if (position.x < cam->zoneLeft - distanceWithCam) {
                position = {cam->zoneLeft - distanceWithCam, position.y, 0};
            }
        }
    }
    // Counts the time since the last punch, whether the hero moves or not; attack compares it with
    // the combo timeout.
    timeOutAttack += dt;
}

void Hero::push(float dx, float delay) {
    const engine::Vec3 at = transform().worldPosition();
    if (CameraFollow::ins) {
        const float cameraX = CameraFollow::ins->transform().worldPosition().x;
        // How far the hero already is from the camera in the direction of the push. With the
        // camera at 10, the hero at 12 and distanceLunge 2, a push to the right is dropped, while
        // one to the left gives -2 and goes ahead.
        const float ahead = dx > 0 ? at.x - cameraX : cameraX - at.x;
        if (ahead >= distanceLunge) return;
    }
    // The target is worked out now and not when the delay ends, so it is based on where the hero
    // stands at the call.
    engine::Tween::moveTo(gameObject(), onPlane({at.x + dx, at.y, 0}), 0.2f, engine::Ease::OutExpo, delay);
}

// --- actions ---

void Hero::attack() {
    if (!checkAction()) {
        // Only a running action blocks here: a paused or dead hero never spins.
        if (flags().jumping && !battle_.save.gamePasue && !isDie) {
            flags().heroCanAttack = false;
            // Attacking in the air turns the jump into a short spin. Clearing the flag allows this
            // once per jump.
            flags().jumping = false;
            canMove = true;
            if (animations) animations->playAnimation(animations->sortRotation, false);
            playSound(_audioGame.rotationSort);
            showAuraEffects(false);
        }
        return;
    }
    flags().heroCanAttack = false;
    // Presses closer together than the timeout step through 0, 1, 2, 3, 4 and back to 0; a longer
    // pause starts again at 0. The table below maps the steps to punch1, punch2, punch1, punch3
    // and punchCombo.
    countCombo = timeOutAttack >= battle_.config.timeOutAttack ? 0 : (countCombo + 1) % 5;
    if (animations) {
        const std::string* clips[] = {&animations->punch1, &animations->punch2, &animations->punch1,
                                      &animations->punch3, &animations->punchCombo};
        animations->playAnimation(*clips[countCombo], false);
    }
    if (countCombo == 4) {
        playSoundDelayed(_audioGame.combo, 0.3f);
    } else {
        playSound(_audioGame.attack);
    }
    timeOutAttack = 0;
    flags().animationDone = false;
    // The lunge of 0.3 units starts 0.3 seconds after the press and follows the facing, not the
    // held direction.
    push(facesRight() ? 0.3f : -0.3f, 0.3f);
}

void Hero::jump() {
    if (!checkAction()) return;
    flags().heroCanAttack = false;
    if (animations) animations->playAnimation(animations->jump, false);
    flags().jumping = true;
    playSound(_audioGame.jump);
}

void Hero::skill_rotation() {
    if (!checkAction()) return;
    // Only new actions are blocked: the hero keeps walking while it spins.
    flags().heroCanAttack = false;
    // animationDone is left alone here, unlike in the punches, so onUpdate can go on moving the
    // hero. This flag also lets move turn it and makes superHit leave it alone.
    flags().is_longRotation = true;
    showAuraEffects(false);
    if (animations) animations->playAnimation(animations->longRotation, true);
    playSoundTimed(_audioGame.rotationLong, 0.1f, 3.6f);
}

void Hero::skill_2() {
    if (!checkAction()) return;
    flags().heroCanAttack = false;
    flags().animationDone = false;
    if (animations) animations->playAnimation(animations->skill1, true);
    setShown(fakeMutilAtt, true);
    playSoundDelayed(_audioGame.fastAtt, 0.1f);
}

void Hero::skill_3() {
    // Without a learned third skill numSKillActive is 0, and the press must not lower
    // heroCanAttack for an action that never starts.
    if (!checkAction() || numSKillActive < 1 || numSKillActive > 3) return;
    flags().heroCanAttack = false;
    flags().animationDone = false;
    // The value is the one chosen in readHeroData: 1 is FAST-SHOOT, 2 SOLRAY, 3 NOVAORB. The clip
    // fields are numbered differently, as case 1 plays skill3 and case 2 plays skill2.
    switch (numSKillActive) {
        case 1:
            if (animations) animations->playAnimation(animations->skill3, true);
            setShown(fakeSkill3, true);
            playSoundTimed(_audioGame.fastPunch, 0.2f, 1.3f);
            break;
        case 2:
            if (animations) animations->playAnimation(animations->skill2, true);
            setShown(fakeSolray, true);
            playSound(_audioGame.solray);
            break;
        default:
            if (animations) animations->playAnimation(animations->skill4, true);
            setShown(fakeCircle, true);
            playSound(_audioGame.novaorb);
            break;
    }
}

void Hero::AURA() {
    if (!checkAction()) return;
    if (animations) animations->playAnimation(animations->aura, false);
    flags().heroCanAttack = false;
    flags().animationDone = false;
    startRoutine(auraRoutine());
    // Attack damage grows by three tenths, so 100 becomes 130, and defence by half, rounded down:
    // 41 becomes 41 + 20 = 61. The stats rise at once, ahead of the glow.
    auto grow = [](int& value) {
        value = engine::saturatingAdd(value, engine::saturatingTrunc(value * 0.3));
    };
    grow(battle_.save.damageAtt);
    grow(battle_.save.damageSkill2);
    grow(battle_.save.damageSkill3);
    defend = engine::saturatingAdd(defend, defend / 2);
    is_AURA_up = true;
    setAuraIcons(true);
    playSoundDelayed(_audioGame.aura, 0.1f);
}

engine::Routine Hero::auraRoutine() {
    co_await waitSeconds(0.7);
    showAuraEffects(true);
    co_await waitSeconds(15);
    showAuraEffects(false);
    // The remembered values are written back instead of being worked out in reverse, which would
    // drift through rounding.
    battle_.save.damageAtt = dameAttackNormal;
    battle_.save.damageSkill2 = dameSkill;
    battle_.save.damageSkill3 = dameSkillNovaorb;
    defend = defenseBefore;
    is_AURA_up = false;
    // With the video bonus the icons were already on from BonusIconControl::onStart and must stay
    // on after AURA.
    if (!battle_.selection.watchedVideoAddStat) setAuraIcons(false);
}

void Hero::showAuraEffects(bool shown) {
    setShown(auraEffect, shown);
    setShown(auraEffect2, shown);
}

void Hero::setAuraIcons(bool shown) {
    BonusIconControl::show(&BonusIconControl::att, shown);
    BonusIconControl::show(&BonusIconControl::def, shown);
}

void Hero::win() {
    if (is_AURA_up) showAuraEffects(false);
}

void Hero::addExp(int value) {
    battle_.player.addExp(value);
}

void Hero::updateUIHero() {
    if (!UIHeroInfo::ins) return;
    UIHeroInfo::ins->updateUIHP(HP);
    UIHeroInfo::ins->updateUIEXP();
}

// --- taking damage ---

void Hero::hit(int _damage) {
    // A dead hero takes no more blows, so the defeat is reported once; nor
    // does the winner, from a shot still flying when the last enemy fell.
    const GameSave& battle = battle_.save;
    if (battle.gamePasue || battle.endGame || isDie || (_gameManager && _gameManager->battleWon())) return;
    rdOneHit = GameRandom::get().range(0, 100);
    // With heroGetOneHit at 20, a roll of 19 is critical and a roll of 20 is not.
    const bool critical = rdOneHit < battle_.save.heroGetOneHit;
    const int blow = critical ? engine::saturatingTrunc(_damage * 1.5) : _damage;
    // The critical factor comes before defence: 100 damage against 60 defence takes 40, a critical
    // blow 150 - 60 = 90. At least 1 always gets through, however high the defence is.
    const int taken = std::max(1, engine::saturatingSub(blow, defend));
    damageHit = taken;
    if (critical && oneHitEffect) oneHitEffect->showEffectOneHit(taken);
    if (!critical && hitEffect) hitEffect->showEffect(taken);
    HP = engine::saturatingSub(HP, taken);
    // Its own flash animation switches it off; the player may want no flashes.
    if (bgHitEffect && battle_.comfort.hitFlashes()) bgHitEffect->setActive(true);
    // A deadly blow leaves here, so neither the hurt animation nor a cry gets in the way of the
    // death clip and sound.
    if (HP <= 0) {
        die();
        return;
    }
    if (UIHeroInfo::ins) {
        UIHeroInfo::ins->updateUIHP(HP);
        UIHeroInfo::ins->comborestart();
    }
    if (hitAnimator && hitAnimator->hasState("heroHit")) hitAnimator->play("heroHit");
    // The cry is drawn on every hit, heard or not, so what the battle's random
    // source gives the fight never depends on the sound device.
    const int cry = GameRandom::get().range(0, 3);
    // A cry still sounding is not cut off; the one drawn for this hit is then dropped.
    if (_audioSourceHitObj && !_audioSourceHitObj->isPlaying() && effectSounds().ready(_audioSourceHitObj)) {
        const engine::ClipPtr* hurt[] = {&_audioGame.hit1, &_audioGame.hit2, &_audioGame.hit3};
        _audioSourceHitObj->setClip(*hurt[cry]);
        _audioSourceHitObj->play();
    }
    // Runs on each surviving hit below the threshold, not just on the first to cross it.
    if (HP < HpDyingOut && _gameManager) _gameManager->soundBgHeroDyingOutControl();
}

// Knocks the hero away from posX without hurting it: a blow from x = 3 sends a hero at 5 towards
// 5.5. A spinning or jumping hero is not moved.
void Hero::superHit(float posX) {
    if (battle_.save.gamePasue || battle_.save.endGame || isDie || flags().is_longRotation || flags().jumping)
        return;
    if (CameraFollow::ins) CameraFollow::ins->isMove = false;
    push(posX < transform().worldPosition().x ? 0.5f : -0.5f, 0);
}

void Hero::die() {
    // Set first, so that checkAction and hit refuse everything from here on, including calls made
    // while the defeat is handled.
    isDie = true;
    if (UIHeroInfo::ins) UIHeroInfo::ins->updateUIHP(0);
    setShown(dieEffectPar, true);
    if (animations) animations->playAnimation(animations->dead, false);
    if (_gameManager) _gameManager->gameLose();
    // The death sound uses the source of the hurt cries because stopSoundsRoutine silences _audio
    // at once but leaves this one 3 seconds.
    if (_audioGame.die && effectSounds().ready(_audioSourceHitObj)) {
        _audioSourceHitObj->setLoop(false);
        _audioSourceHitObj->setClip(_audioGame.die);
        _audioSourceHitObj->play();
    }
    startRoutine(stopSoundsRoutine());
    if (is_AURA_up) showAuraEffects(false);
    // The attack boxes go off so that a blow cut short by death cannot land any more.
    for (engine::GameObject* box : allBoxAttack) setShown(box, false);
}

engine::Routine Hero::restoreHpRoutine() {
    for (;;) {
        co_await waitSeconds(5);
        const bool tutorialDone = _gameManager && _gameManager->tutorialDone;
        // A tick that may not heal is skipped, but the loop goes on, so healing resumes after a
        // pause. Without a game manager the tutorial counts as not done.
        if (isDie || battle_.save.gamePasue || battle_.save.endGame || !tutorialDone || HP >= HpBefore)
            continue;
        // Healing stops at the starting HP: 495 of 500 with a restore of 20 gives 500.
        HP = std::min(HpBefore, HP + numHpRestore);
        if (UIHeroInfo::ins) UIHeroInfo::ins->updateUIHP(HP);
    }
}

// --- sounds ---

bool Hero::soundOn() const {
    return effectSounds().audible();
}

void Hero::playSound(const engine::ClipPtr& clip) {
    if (!clip || !effectSounds().ready(_audio)) return;
    // The action sounds share this source, and loopSoundFor may have left it looping.
    _audio->setLoop(false);
    _audio->setClip(clip);
    _audio->play();
}

void Hero::playSoundDelayed(engine::ClipPtr clip, float delay) {
    if (!soundOn()) return;
    // The clip is moved into the callback so it lives until the delay is over; playSound then
    // checks the source again, as the sound may have been turned off meanwhile.
    invoke([this, clip = std::move(clip)] { playSound(clip); }, delay);
}

void Hero::playSoundTimed(engine::ClipPtr clip, float delay, float length) {
    // loopSoundFor uses _audio without a test, so a missing source or clip has to be turned away
    // here.
    if (!soundOn() || !_audio || !clip) return;
    startRoutine(loopSoundFor(std::move(clip), delay, length));
}

// The clip is taken by value because the routine outlives the caller's arguments. For the long
// spin, with delay 0.1 and length 3.6, the loop ends about 3.7 seconds after the press.
engine::Routine Hero::loopSoundFor(engine::ClipPtr clip, float delay, float length) {
    co_await waitSeconds(delay);
    _audio->setLoop(true);
    _audio->setClip(std::move(clip));
    _audio->play();
    co_await waitSeconds(length);
    _audio->stop();
    _audio->setLoop(false);
}

void Hero::playAudioImpact() {
    // Impacts that come while one is still sounding do not restart it.
    if (_audioSoundImpact && !_audioSoundImpact->isPlaying()) effectSounds().play(_audioSoundImpact);
}

void Hero::setVolumeSound(float volume) {
    for (engine::AudioSource* source : {_audio, _audioSoundImpact, _audioSourceHitObj, _audioGame.run}) {
        if (source) source->setVolume(volume);
    }
}

engine::Routine Hero::stopSoundsRoutine() {
    // _audioSourceHitObj is left out of this loop so that the death sound started in die can be
    // heard; it is stopped after the wait.
    for (engine::AudioSource* source : {_audio, _audioSoundImpact, _audioGame.run}) {
        if (source) source->stop();
    }
    co_await waitSeconds(3);
    if (_audioSourceHitObj) _audioSourceHitObj->stop();
}

}  // namespace game
