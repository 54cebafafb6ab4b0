#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class BattleTakings;

class PickupLook;

/// The battle's item pickup (a crafting scroll): shown for 5 s, collected
/// into the battle's takings. Free while `canEat` is false and
/// its object is inactive.
class ItemsDrop : public engine::Component, public engine::ContactListener {
  public:
    /// Counts what the hero picks up into the battle's takings.
    explicit ItemsDrop(BattleTakings& takings) : takings_(takings) {}

    PickupLook* imgColor = nullptr;
    PickupLook* imgItem = nullptr;
    /// Item code of the scroll shown.
    std::string nameItem;
    bool canEat = false;
    engine::GameObject* impact = nullptr;
    engine::GameObject* eff = nullptr;
    engine::AudioSource* _audio = nullptr;

    void onShow(const std::string& nameItem, float posX);
    void disable();
    void onTriggerEnter(engine::GameObject& other) override;

  private:
    engine::Routine collected();
    int disableCall_ = 0;
    BattleTakings& takings_;
};

}  // namespace game
