#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

namespace game {

class Enemies;

/// The box of a shield rush, on a child of the boss beside its trigger
/// collider: touching the hero deals a third of the boss's attack (return
/// damage applies) and knocks the hero back from the box's x. `parrent` is
/// the nearest Enemies above, found when an instance is created.
class ShieldManBox : public engine::Cloneable<ShieldManBox>, public engine::ContactListener {
  public:
    Enemies* parrent = nullptr;

    void onTriggerEnter(engine::GameObject& other) override;

  protected:
    void onCreate() override;
};

}  // namespace game
