#pragma once

#include <string>
#include <vector>

namespace game {

/// A sound of a species, by the species' clip field and the clip's name in
/// the synthesized library.
struct TemplateSound {
    std::string field;
    std::string clip;

    template <class F>
    void fields(F& f) {
        f("field", field);
        f("clip", clip);
    }
};

/// One of the extra boxes a species' attacks switch, by its child name;
/// sizes and centre as the attack box's (the art faces left).
struct TemplateBox {
    std::string name;
    float width = 1, height = 1, centerX = 0, centerY = 0;

    template <class F>
    void fields(F& f) {
        f("name", name);
        f("width", width);
        f("height", height);
        f("centerX", centerX);
        f("centerY", centerY);
    }
};

/// What one enemy kind's template is made of, read from the designer file
/// "battle/enemies/<Name>.json": the look (rig and skin), where it stands,
/// its attack window, reaction switches, sounds and boxes. Units are world
/// units and seconds.
struct EnemyTemplate {
    std::string name;
    /// The class that fights for this kind; empty: the plain enemy.
    std::string species;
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
    /// Where such a body comes to rest: the height of its origin when its
    /// art lies on the floor (flyers are drawn around their middle).
    float fallY = 0;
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
    /// Clip names of the species' own attacks (unused by the plain enemy).
    std::string clipSkill = "skill", clipSkill2 = "skill2", clipSkill3 = "skill3";
    /// The species' own sounds and boxes.
    std::vector<TemplateSound> sounds;
    std::vector<TemplateBox> boxes;

    template <class F>
    void fields(F& f) {
        f("name", name);
        f("species", species);
        f("rig", rig);
        f("skin", skin);
        f("scale", scale);
        f("posYBefore", posYBefore);
        f("distanceMin", distanceMin);
        f("distanceMax", distanceMax);
        f("avoidSkill", avoidSkill);
        f("hadFightsback", hadFightsback);
        f("addRigibodyWhenDie", addRigibodyWhenDie);
        f("fallY", fallY);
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
        f("clipSkill", clipSkill);
        f("clipSkill2", clipSkill2);
        f("clipSkill3", clipSkill3);
        f("sounds", sounds);
        f("boxes", boxes);
    }
};

}  // namespace game
