/*
 * Works out a collider's world centre and scale for its shape, and keeps it registered with the
 * physics world while switched on.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

const std::string& Collider::tag() const {
    return gameObject().tag();
}

Collider::Placement Collider::placement() const {
    Vec2 scale{1, 1};
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        const Transform& t = o->transform();
        // A half turn about y has cosine -1 and mirrors x; two mirrored levels cancel out.
        scale.x *= t.scale.x * cosDegrees(t.rotationY);
        scale.y *= t.scale.y;
    }
    const Vec2 world = transform().worldPosition().xy();
    return {{world.x + offset.x * scale.x, world.y + offset.y * scale.y}, scale};
}

void Collider::onEnable() {
    PhysicsWorld::of(engine()).add(*this);
}

void Collider::onDisable() {
    if (world_) world_->remove(*this);
}

}  // namespace engine
