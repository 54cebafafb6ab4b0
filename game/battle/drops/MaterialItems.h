#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class AudioSource;
class CircleCollider;
class GameObject;
}  // namespace engine

namespace game {

class BattleTakings;

class PickupLook;

class NumberRise;
class ResourceItem;

/// One material pickup of the battle's material set; free while `canEat`
/// is false. Shown for 5 s; the hero's touch counts it into the battle's takings.
class MaterialItems : public engine::Component, public engine::ContactListener {
  public:
    /// Counts what the hero picks up into the battle's takings.
    explicit MaterialItems(BattleTakings& takings) : takings_(takings) {}

    /// Material id 1..12.
    int code = 0;
    PickupLook* spr = nullptr;
    bool canEat = false;
    engine::GameObject* effect = nullptr;
    engine::GameObject* effectEat = nullptr;
    engine::GameObject* superEffect = nullptr;
    NumberRise* setNumber = nullptr;
    /// Amount carried.
    int rd = 0;
    engine::AudioSource* _audio = nullptr;
    const ResourceItem* res = nullptr;
    engine::CircleCollider* box = nullptr;

    void OnShow(int code, int num, float posX);
    void disable();
    void onTriggerEnter(engine::GameObject& other) override;

  protected:
    /// Takes `_audio` and `box` from its own object.
    void onCreate() override;

  private:
    int disableCall_ = 0;
    BattleTakings& takings_;
};

}  // namespace game
