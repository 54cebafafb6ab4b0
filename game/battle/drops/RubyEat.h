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

class NumberRise;

/// One ruby pickup of the battle's ruby set; free for reuse while `canEat`
/// is false. Shown for 5 s, collected by the hero's touch into GameSave::current().getRuby.
class RubyEat : public engine::Component, public engine::ContactListener {
  public:
    /// Counts what the hero picks up into the battle's takings.
    explicit RubyEat(BattleTakings& takings) : takings_(takings) {}

    engine::GameObject* eff = nullptr;
    engine::GameObject* effImpact = nullptr;
    engine::GameObject* _sprite = nullptr;
    int value = 1;
    NumberRise* number = nullptr;
    int rd = 0;
    /// Taken from its own object when created.
    engine::AudioSource* _audio = nullptr;
    bool canEat = false;

    void OnReady(float posX);
    void disable();
    void onTriggerEnter(engine::GameObject& other) override;

  protected:
    void onCreate() override;

  private:
    /// Its reach is switched on only while it can be eaten: a ruby shown
    /// under the hero is picked up at once, and a hidden one costs the
    /// physics nothing.
    void setEatable(bool eatable);

    engine::CircleCollider* reach_ = nullptr;  // its own, taken when created
    int disableCall_ = 0;
    BattleTakings& takings_;
};

}  // namespace game
