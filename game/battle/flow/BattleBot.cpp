/*
 * Drives a battle frame by frame through the same operations a player's buttons call. Each frame
 * first deals with notices and the tutorial overlay; only when neither shows does the bot look for
 * the nearest active enemy and walk to it or fight it, or wait for the next turn when the field is
 * empty. Every operation goes through the private perform(), which raises `acted` before the
 * battle changes. The frame counter, advanced in tapThrough(), times both the taps and the
 * punches.
 */
#include "game/battle/flow/BattleBot.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTap.h"
#include "game/battle/GameSave.h"
#include "game/battle/enemies/Enemies.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hero/Hero.h"
#include "game/services/BattleNotice.h"

namespace game {
namespace {

float xOf(const engine::Component& c) {
    return c.transform().worldPosition().x;
}

}  // namespace

bool BattleBot::tapThrough(GameManager& battle) {
    // Counts every call, so act() and standBy() must come here first; fight() takes its attack
    // rhythm from the same counter.
    ++frame_;
    // A person reads a notice or a step of the overlay, then taps on.
    const bool reading = frame_ % 30 != 0;
    if (battle.notice->showing()) {
        if (!reading) tap(battle, battle.notice->okObject());
        return true;
    }
    if (battle.tutorialGroup && battle.tutorialGroup->activeInHierarchy()) {
        if (!reading) tap(battle, *battle.tutorialGroup);
        return true;
    }
    return false;
}

void BattleBot::perform(GameManager& battle, BattleAction action) {
    acted(action);
    game::perform(battle, action);
}

void BattleBot::tap(GameManager& battle, const engine::GameObject& widget) {
    engine::tapCentre(*battle.engine().service<engine::Input>(), widget);
}

void BattleBot::act(GameManager& battle) {
    if (tapThrough(battle)) return;
    if (!battle.hero || battle.context().save.gamePasue || battle.context().save.endGame) return;
    const float heroX = xOf(*battle.hero);
    const Enemies* target = nullptr;
    // Larger than any distance on the field, so the first active enemy is taken; of two equally
    // near, the earlier in the list stays.
    float best = 1e9f;
    for (const Enemies* enemy : battle.enemiesPlaying) {
        const float d = std::fabs(xOf(*enemy) - heroX);
        if (enemy->gameObject().activeInHierarchy() && d < best) {
            best = d;
            target = enemy;
        }
    }
    if (!target) {
        waitForTurn(battle);
        return;
    }
    // The pet sweeps the whole field: it comes as soon as it is ready.
    perform(battle, BattleAction::CallPetSupport);
    fight(battle, *target);
}

void BattleBot::standBy(GameManager& battle) {
    if (tapThrough(battle) || !battle.hero || battle.context().save.gamePasue ||
        battle.context().save.endGame)
        return;
    waitForTurn(battle);
}

void BattleBot::waitForTurn(GameManager& battle) {
    if (battle.boxGameStart && battle.boxGameStart->activeInHierarchy())
        walkTo(battle, battle.boxGameStart->transform().position.x);
    else
        perform(battle, BattleAction::Idle);
}

void BattleBot::walkTo(GameManager& battle, float x) {
    // Leaving punching range between press and release would otherwise keep the attack held while
    // walking.
    if (attackHeld_) {
        perform(battle, BattleAction::AttackUp);
        attackHeld_ = false;
    }
    const float heroX = xOf(*battle.hero);
    // The 0.2 on either side keeps the hero from swinging to and fro around x: with x = 5 he
    // stands still from 4.8 to 5.2.
    if (x < heroX - 0.2f)
        perform(battle, BattleAction::MoveLeft);
    else if (x > heroX + 0.2f)
        perform(battle, BattleAction::MoveRight);
    else
        perform(battle, BattleAction::Idle);
}

void BattleBot::fight(GameManager& battle, const Enemies& target) {
    const float heroX = xOf(*battle.hero);
    const float dx = xOf(target) - heroX;
    if (std::fabs(dx) > reach) {
        walkTo(battle, xOf(target));
        return;
    }
    // Face the enemy: a short step toward it turns the hero round.
    const int facing = dx < 0 ? -1 : 1;
    if (battle.hero->arrow != facing) {
        facing < 0 ? perform(battle, BattleAction::MoveLeft) : perform(battle, BattleAction::MoveRight);
    }
    perform(battle, BattleAction::Idle);
    // Only an enemy more than 1.5 units above the hero is worth a jump; JumpUp follows at once, so
    // the jump does not repeat.
    if (target.transform().worldPosition().y > battle.hero->transform().worldPosition().y + 1.5f) {
        perform(battle, BattleAction::Jump);
        perform(battle, BattleAction::JumpUp);
    }
    useSkills(battle);
    // Press and release the attack every few frames, as a thumb would.
    if (frame_ % 6 == 0) {
        perform(battle, BattleAction::AttackDown);
        attackHeld_ = true;
    } else if (attackHeld_ && frame_ % 6 == 3) {
        perform(battle, BattleAction::AttackUp);
        attackHeld_ = false;
    }
}

int BattleBot::enemiesNear(const GameManager& battle, float reach) {
    const float heroX = xOf(*battle.hero);
    int near = 0;
    for (const Enemies* enemy : battle.enemiesPlaying)
        if (enemy->gameObject().activeInHierarchy() && std::fabs(xOf(*enemy) - heroX) <= reach) ++near;
    return near;
}

void BattleBot::useSkills(GameManager& battle) {
    perform(battle, BattleAction::SkillUpgrade);
    perform(battle, BattleAction::SkillStarOrb);
    // With spinCrowd at 4, three enemies within 1.8 units do not set off the spin, four do.
    if (enemiesNear(battle, spinReach) >= spinCrowd) perform(battle, BattleAction::SkillSingle);
    perform(battle, BattleAction::Aura);
}

}  // namespace game
