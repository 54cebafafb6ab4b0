#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

/// A trigger circle. `radius` is in the object's local units, scaled by the
/// larger of the object's world scales.
class CircleCollider : public Collider {
  public:
    explicit CircleCollider(float circleRadius = 0.5f, Vec2 circleOffset = {})
        : Collider(circleOffset), radius(circleRadius) {}

    float radius;

    ColliderShape shape() const override;

  protected:
    std::unique_ptr<Component> clone() const override { return std::make_unique<CircleCollider>(*this); }
};

}  // namespace engine
