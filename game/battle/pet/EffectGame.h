#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class AudioSource;
class BoxCollider;
class GameObject;
}  // namespace engine

namespace game {

class Hero;

/// The arena's falling fireball: each shot starts 5 units right of the hero
/// and 8 up and falls straight at where the hero stood at 20 units per
/// second. On the hero it bursts for 100 before defence; on the ground it
/// bursts harmlessly. The battle flow's fireball routine shoots it.
///
/// On the fireball's object, with a trigger collider; the scene builder
/// sets the parts, the fireball routine sets `target`.
class EffectGame : public engine::Cloneable<EffectGame>, public engine::ContactListener {
  public:
    static constexpr float fallSpeed = 20;
    static constexpr int fireDamage = 100;

    Hero* target = nullptr;
    engine::GameObject* eff = nullptr;
    engine::GameObject* effImpact = nullptr;
    engine::GameObject* effImpactGround = nullptr;
    engine::AudioSource* _audioEff = nullptr;
    engine::AudioSource* _audioEffImpact = nullptr;
    engine::AudioSource* _audioImpactGround = nullptr;
    bool isMove = false;
    bool canPhysics = false;
    /// Unit direction of the fall.
    engine::Vec3 vt;

    /// Drops the fireball on `target`; nothing once the battle has ended.
    void shot();
    /// Calls off a fall in flight: the fireball vanishes without bursting.
    void stop();
    void onTriggerEnter(engine::GameObject& other) override;

  protected:
    void onCreate() override;
    void onUpdate(float dt) override;

  private:
    void burst(engine::GameObject* shown, engine::AudioSource* sound);
    /// Falls and touches, or rests: its collider is switched on only while
    /// it falls, so the resting fireball costs the physics nothing.
    void setFalling(bool falling);

    engine::BoxCollider* box_ = nullptr;  // its own, taken when created
};

}  // namespace game
