#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class ContactListener;
class PhysicsWorld;

/// Base of the trigger colliders. A collider takes part in contacts while it
/// is active and enabled; its tag is its object's tag. Its area follows the
/// object's world position every physics step: `offset` is in the object's
/// local units, scaled by the object's scale and with x flipped when the
/// object is mirrored. Rotation in the picture plane is ignored (boxes stay
/// axis-aligned). Fields may be changed at any time; the next step uses them.
class Collider : public Component {
  public:
    Vec2 offset;
    /// Its contact layer, 0 to 31 (0 at first): the world pairs two
    /// colliders only when their layers touch (PhysicsWorld::setLayersTouch;
    /// all do at first). Another number is refused with an error logged.
    void setLayer(int layer);
    uint8_t layer() const { return layer_; }

    const std::string& tag() const;
    /// The collider's area in the world now.
    virtual ColliderShape shape() const = 0;

  protected:
    explicit Collider(Vec2 colliderOffset) : offset(colliderOffset) {}
    /// A copy for templates: same settings, not registered anywhere.
    Collider(const Collider& other) : Component(other), offset(other.offset), layer_(other.layer_) {}

    /// The world centre and the object's world scale (x negative when mirrored).
    struct Placement {
        Vec2 center;
        Vec2 scale;
    };
    Placement placement() const;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    struct Listener {
        Component* component;
        ContactListener* listener;
    };
    /// The object's components that listen to contacts, in order; found
    /// again only when the object has gained components since.
    const std::vector<Listener>& listeners() const;

    mutable std::vector<Listener> listeners_;
    mutable size_t listenersFor_ = 0;  // the object's component count when they were found
    uint8_t layer_ = 0;
    PhysicsWorld* world_ = nullptr;  // the world it is registered with, while switched on
    uint64_t serial_ = 0;            // contact identity, new each time it is switched on
    size_t slot_ = 0;                // index in the world's collider list
};

}  // namespace engine
