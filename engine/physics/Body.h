#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

/// A simple ballistic body for thrown pickups and falling bodies: the
/// physics world moves its object's world position by `velocity` every step
/// and pulls it down by `gravity`. With a ground line it lands there and
/// stops. Only moves while active and enabled, and only in game time.
class Body : public Component {
  public:
    Body() = default;

    Vec2 velocity;                 // world units per second
    float gravity = 9.81f;         // downward acceleration, world units per second squared
    float mass = 1;                // divides pushes
    std::optional<float> groundY;  // world y of the ground line, none for an endless fall

    /// Adds `impulse / mass` to the velocity (mass · units per second).
    /// Ignored while frozen.
    void push(Vec2 impulse);
    /// Stops the body where it is: velocity 0, no gravity, pushes ignored.
    void freeze();
    /// Lets a frozen body move again (from rest).
    void unfreeze() { frozen_ = false; }
    bool frozen() const { return frozen_; }
    /// Whether it stands on its ground line.
    bool grounded() const { return grounded_; }

    /// One step of `dt` game seconds. Called by the physics world.
    void integrate(float dt);

  protected:
    /// A copy for templates: same settings, not registered anywhere.
    Body(const Body& other);
    std::unique_ptr<Component> clone() const override { return std::unique_ptr<Component>(new Body(*this)); }
    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    bool frozen_ = false;
    bool grounded_ = false;
    PhysicsWorld* world_ = nullptr;  // registered while switched on
    size_t slot_ = 0;
};

}  // namespace engine
