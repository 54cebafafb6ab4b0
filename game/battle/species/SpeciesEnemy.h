#pragma once

#include <string>

#include "game/battle/enemies/Enemies.h"

namespace engine {
class Renderer;
}

namespace game {

/// The steps the enemy kinds with attacks of their own share: measuring the
/// hero the way the base decision does, walking on, playing a clip of the
/// kind's rig and changing the art's draw order.
///
/// Not a kind itself; each species derives from it and overrides the
/// virtual operations of Enemies its attacks need.
class SpeciesEnemy : public Enemies {
  public:
    SpeciesEnemy() = default;
    SpeciesEnemy(const SpeciesEnemy&) = default;

  protected:
    /// Refuses (false) while the battle is paused or decided, the enemy is
    /// dead or has no hero; otherwise faces the hero, stores
    /// `distanceWithHero` and returns true.
    bool measureHero();
    /// distanceMin < distanceWithHero < distanceMax.
    bool inWindow() const;
    /// A new walk target on this side of the hero, then the walk.
    void walkOn();
    float heroX() const;
    /// Faces the hero (rotation zero when it is on the left).
    void faceHero();
    /// Plays a clip of the kind's rig on track 0.
    void playClip(const std::string& name, bool loop);
    /// Sorting order of the kind's art renderer: higher draws in front.
    void setDrawOrder(int order);
    /// The art renderer (the skeleton on the art child), or null without art.
    engine::Renderer* artRenderer();
    /// The base hit; true when it landed and left the enemy standing, so a
    /// kind's own hit sound never plays over an ignored hit or the death.
    bool hitAndStand(int _damage);
    /// The decision of the kinds with one skill, after measureHero(): in the
    /// window attack() (or, with `mixInWindow`, skill() or attack() with equal
    /// chance), from the window's far edge up to `reach` skill(), otherwise
    /// (too close included) a walk. Returns the window's draw (0 without one).
    int attackSkillOrWalk(float reach, bool mixInWindow);
    /// A uniform integer in 0..n, both ends included.
    static int draw(int n);
    /// Asks the battle flow for the camera animation `name` after `delay` seconds.
    void shakeCamera(float delay, const std::string& name);
};

}  // namespace game
