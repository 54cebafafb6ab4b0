#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

/// An axis-aligned trigger box. `size` is the full width and height in the
/// object's local units; resize it at run time by assigning it.
class BoxCollider : public Collider {
  public:
    explicit BoxCollider(Vec2 boxSize = {1, 1}, Vec2 boxOffset = {}) : Collider(boxOffset), size(boxSize) {}

    Vec2 size;

    ColliderShape shape() const override;

  protected:
    std::unique_ptr<Component> clone() const override { return std::make_unique<BoxCollider>(*this); }
};

}  // namespace engine
