/*
 * Moves an object by its velocity and gravity until it meets its ground line, and keeps it
 * registered with the physics world while switched on.
 */
#include "engine/physics/Body.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Body::Body(const Body& other)
    : Component(other),
      velocity(other.velocity),
      gravity(other.gravity),
      mass(other.mass),
      groundY(other.groundY),
      frozen_(other.frozen_) {}

void Body::push(Vec2 impulse) {
    if (frozen_ || mass <= 0) return;
    velocity = velocity + impulse * (1 / mass);
    grounded_ = false;
}

void Body::freeze() {
    frozen_ = true;
    velocity = {};
}

void Body::integrate(float dt) {
    if (frozen_ || dt <= 0) return;
    // Velocity changes before position: from rest, gravity 9.81 and dt 0.1 give a fall of 0.0981
    // in the first step.
    velocity.y -= gravity * dt;
    Vec3 p = transform().worldPosition();
    p.x += velocity.x * dt;
    p.y += velocity.y * dt;
    grounded_ = groundY && p.y <= *groundY;
    if (grounded_) {
        p.y = *groundY;
        velocity = {};
    }
    transform().setWorldPosition(p);
}

void Body::onEnable() {
    PhysicsWorld::of(engine()).add(*this);
}

void Body::onDisable() {
    // Null if the world was destroyed first.
    if (world_) world_->remove(*this);
}

}  // namespace engine
