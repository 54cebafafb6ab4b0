/*
 * Links a collider to its object and to the engine's physics world. Switching it on registers it
 * there, and switching it off takes it out. In between, its centre is worked out afresh from the
 * object's transform on each call.
 */
#include "engine/physics/Collider.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

const std::string& Collider::tag() const {
    return gameObject().tag();
}

Collider::Placement Collider::placement() const {
    const Transform::WorldPlacement w = transform().worldPlacement();
    // With the object at x 10, offset 2 and scale -1, the centre is at x 8.
    return {{w.position.x + offset.x * w.scale.x, w.position.y + offset.y * w.scale.y}, w.scale};
}

const std::vector<Collider::Listener>& Collider::listeners() const {
    // Components are never taken off an object, so the count tells whether
    // the list is still whole.
    const auto& components = gameObject().components();
    if (listenersFor_ != components.size()) {
        listeners_.clear();
        for (const auto& c : components)
            if (auto* listener = dynamic_cast<ContactListener*>(c.get()))
                listeners_.push_back({c.get(), listener});
        listenersFor_ = components.size();
    }
    return listeners_;
}

void Collider::setLayer(int layer) {
    // The world indexes its touch table by layer_ unchecked, so a bad number must stop here.
    if (layer < 0 || layer >= PhysicsWorld::layerCount) {
        Log::error("collider of '" + gameObject().path() + "': no contact layer " + std::to_string(layer));
        return;
    }
    layer_ = static_cast<uint8_t>(layer);
}

void Collider::onEnable() {
    PhysicsWorld::of(engine()).add(*this);
}

void Collider::onDisable() {
    // A world destroyed first has already cleared world_, which leaves nothing to unregister from.
    if (world_) world_->remove(*this);
}

}  // namespace engine
