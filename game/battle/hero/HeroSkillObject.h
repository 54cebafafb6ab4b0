#pragma once

#include "engine/core/Component.h"

namespace game {

/// A hero skill's damage object that stays with the hero (the flurry, the
/// beam, the orb): switched on by the skill, it switches itself off after
/// `lifetime` seconds. Its collider and tag (on the same object) deal the
/// damage; every switch-on is a fresh contact for the enemies it touches.
class HeroSkillObject : public engine::Component {
  public:
    /// Seconds of game time it stays on.
    float lifetime = 1;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    int offTimer_ = 0;
};

}  // namespace game
