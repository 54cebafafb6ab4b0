#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

/// A hero skill's damage object (the flurry, the shot, the beam, the orb):
/// switched on by the skill, it optionally flies ahead in the hero's facing,
/// then switches itself off after `lifetime` seconds and returns to where it
/// hangs under the hero. Its collider and tag (on the same object) deal the
/// damage; every switch-on is a fresh contact for the enemies it touches.
class HeroSkillObject : public engine::Component {
  public:
    /// Seconds of game time it stays on.
    float lifetime = 1;
    /// World units per second along its local x (mirrored with the hero); 0 stays put.
    float speed = 0;

  protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate(float dt) override;
    void onDisable() override;

  private:
    engine::Vec3 restPosition_;
    int offTimer_ = 0;
};

}  // namespace game
