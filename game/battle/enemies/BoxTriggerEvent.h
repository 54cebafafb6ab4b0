#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

namespace game {

class Enemies;

/// The trigger box of an enemy attack, on a child of the enemy beside its
/// collider: touching the hero ("hero") hurts it with the enemy's attack,
/// and a skill box also knocks the hero back from the box's x. Switched on
/// and off by the attack clip's events, so each swing hurts at most once.
/// `parrent` is the nearest Enemies above, found when an instance is created.
class BoxTriggerEvent : public engine::Cloneable<BoxTriggerEvent>, public engine::ContactListener {
  public:
    Enemies* parrent = nullptr;
    /// The box is a heavy skill blow.
    bool is_Skill = false;

    void onTriggerEnter(engine::GameObject& other) override;

  protected:
    void onCreate() override;
};

}  // namespace game
