#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class AudioSource;
class Body;
class CircleCollider;
class FrameAnimator;
class GameObject;
class Renderer;
}  // namespace engine

namespace game {

class BattleTakings;

class NumberRise;

/// One gold coin of the scene's fixed coin set: thrown out of a dead enemy
/// under gravity, collected by the hero's touch into GameSave::current().getCoin.
/// Its parts are scene objects owned by the scene.
class Coin : public engine::Component, public engine::ContactListener {
  public:
    /// Counts what the hero picks up into the battle's takings.
    explicit Coin(BattleTakings& takings) : takings_(takings) {}

    NumberRise* txtCoin = nullptr;
    engine::Body* rigid = nullptr;
    engine::Renderer* _sprite = nullptr;
    engine::FrameAnimator* _animator = nullptr;
    engine::AudioSource* _audio = nullptr;
    engine::CircleCollider* box = nullptr;
    /// This coin's gold value.
    int getCoin = 0;
    /// True while the coin lies collectable.
    bool cantGetCoin = false;
    engine::GameObject* eff = nullptr;

    /// Throws the coin from `pos` with a fresh value.
    void OnShow(engine::Vec3 pos);
    void onTriggerEnter(engine::GameObject& other) override;

  private:
    BattleTakings& takings_;
};

}  // namespace game
