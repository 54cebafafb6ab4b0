#pragma once

#include <string>

namespace game {

/// What one enemy kind's template is made of, read from the designer file
/// "battle/enemies/<Name>.json": the look (rig and skin), where it stands,
/// its attack window, reaction switches, sounds and boxes. Units are world
/// units and seconds.
struct EnemyTemplate {
    std::string name;
    std::string rig = "enemy";
    std::string skin = "default";
    /// Multiplies the rig's size (1: the rig as drawn).
    float scale = 1;
    float posYBefore = 0;
    float distanceMin = 0.5f;
    float distanceMax = 2;
    bool avoidSkill = false;
    bool hadFightsback = false;
    bool addRigibodyWhenDie = false;
    /// Attack effect timing (the effect is a slash at the attack box).
    float timeDelayEffect = 0.3f;
    float timeDestroyEffect = 0.3f;
    std::string audioAttack = "enemy_attack";
    std::string audioDie = "enemy_die";
    /// Hurt box: full width and height, centre above the feet.
    float hurtWidth = 1, hurtHeight = 1.6f, hurtCenterY = 0.8f;
    /// Attack box in front of the enemy (the art faces left: x < 0 is ahead).
    float attackWidth = 1.2f, attackHeight = 1, attackCenterX = -0.8f, attackCenterY = 0.8f;
    /// Clip names in the rig.
    std::string clipIdle = "idle", clipMove = "walk", clipAttack = "attack", clipDie = "die", clipHit = "hit";

    template <class F>
    void fields(F& f) {
        f("name", name);
        f("rig", rig);
        f("skin", skin);
        f("scale", scale);
        f("posYBefore", posYBefore);
        f("distanceMin", distanceMin);
        f("distanceMax", distanceMax);
        f("avoidSkill", avoidSkill);
        f("hadFightsback", hadFightsback);
        f("addRigibodyWhenDie", addRigibodyWhenDie);
        f("timeDelayEffect", timeDelayEffect);
        f("timeDestroyEffect", timeDestroyEffect);
        f("audioAttack", audioAttack);
        f("audioDie", audioDie);
        f("hurtWidth", hurtWidth);
        f("hurtHeight", hurtHeight);
        f("hurtCenterY", hurtCenterY);
        f("attackWidth", attackWidth);
        f("attackHeight", attackHeight);
        f("attackCenterX", attackCenterX);
        f("attackCenterY", attackCenterY);
        f("clipIdle", clipIdle);
        f("clipMove", clipMove);
        f("clipAttack", clipAttack);
        f("clipDie", clipDie);
        f("clipHit", clipHit);
    }
};

}  // namespace game
