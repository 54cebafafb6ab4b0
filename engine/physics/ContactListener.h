#pragma once

namespace engine {

class GameObject;

/// Implemented by components that react to their object's trigger contacts.
/// The physics world calls every active and enabled listener on the object
/// that owns the touching collider, after the physics step of the frame, in
/// the order the components were added.
///
/// `other` is the object of the other collider; read its tag to tell what
/// was touched. Destroying or deactivating objects from a callback is
/// allowed: destruction takes effect once the frame's contacts are delivered.
class ContactListener {
  public:
    /// Once per contact start: when two switched-on colliders begin to
    /// overlap. A collider switched off and on again starts a new contact.
    virtual void onTriggerEnter(GameObject& other) = 0;
    /// When two colliders that touched stop overlapping while both stay
    /// switched on. A contact ended by switching a collider off or
    /// destroying its object ends silently.
    virtual void onTriggerExit(GameObject& /*other*/) {}

  protected:
    ~ContactListener() = default;
};

}  // namespace engine
