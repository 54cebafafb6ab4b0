#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

/// A skill projectile that leaves the hero and flies straight ahead, the
/// way the hero faces, at 20 units per second for 2 s, then hangs under
/// its old parent again at its old local position.
///
/// On the projectile's object, which hangs under `parrent` while idle;
/// `hero` is the hero's object (its rotation about y tells the facing) and
/// is set by the scene builder.
class SingleSkillKairo : public engine::Cloneable<SingleSkillKairo> {
  public:
    static constexpr float flySpeed = 20;
    static constexpr float flySeconds = 2;

    engine::GameObject* hero = nullptr;
    engine::GameObject* parrent = nullptr;
    engine::Vec3 posBefore;

    /// Ends the flight: off, back under `parrent` at `posBefore`.
    void disableObj();

  protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate(float dt) override;
    void onDisable() override;

  private:
    int flight_ = 0;
};

}  // namespace game
