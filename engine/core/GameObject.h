#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Local placement of an object relative to its parent.
struct Transform {
    Transform() = default;
    Transform(const Transform&) = default;
    /// Copies the placement only; the transform stays with its own object.
    Transform& operator=(const Transform& other) {
        position = other.position;
        rotationY = other.rotationY;
        rotationZ = other.rotationZ;
        scale = other.scale;
        return *this;
    }

    Vec3 position;        // local position, world units
    float rotationY = 0;  // local rotation about y in degrees; 180 mirrors a side-view character
    float rotationZ = 0;  // local rotation in the picture plane, degrees
    Vec3 scale{1, 1, 1};

    /// Position in the world, through every parent.
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 world);
    /// The world position and the world scale in the picture plane (x
    /// negative when mirrored), from one walk up the parents: what a
    /// collider needs every physics step.
    struct WorldPlacement {
        Vec3 position;
        Vec2 scale;
    };
    WorldPlacement worldPlacement() const;
    /// Whether the object faces left after every parent's mirroring.
    bool mirrored() const;

  private:
    friend class GameObject;
    GameObject* object_ = nullptr;
};

/// A node of a scene: name, tag, active flag, transform, parent and
/// children, components. Owned by its Scene; templates live in a dormant
/// Scene (see Scene). Never delete one: call destroy(), which marks it
/// (and everything below) destroyed at once, so walks skip it, and removes
/// it with onDisable/onDestroy at the end of the current walk or frame (at
/// once outside both).
///
/// Do not add children or components while iterating children() or
/// components() yourself: both lists may grow.
class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return active_; }
    /// Active and every parent active.
    bool activeInHierarchy() const;
    /// Deactivating calls onDisable of every enabled component below and
    /// stops their routines; activating calls onEnable.
    void setActive(bool active);
    /// Leaves what lies below this inactive object to `build`, run once on
    /// its first use: the first setActive(true) (before anything is switched
    /// on) or the first find() looking below it. What `build` adds is made
    /// under an inactive object, so it is wired before its components are
    /// enabled, in tree order, as if it had been made hidden with the scene;
    /// content nobody opens is never made. A later call replaces a build not
    /// yet run; copies made by Scene::instantiate do not carry it.
    void buildOnFirstUse(std::function<void(GameObject&)> build);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    /// Moves this object under `parent` (nullptr: the scene root), keeping its
    /// local transform. `parent` must be in the same scene and not below this
    /// object (else the call logs an error and does nothing).
    void setParent(GameObject* parent);
    /// Creates a child object.
    GameObject& createChild(std::string name);
    /// A descendant by slash-separated path of names ("Panel/Buttons/Play"),
    /// or nullptr. Looking below an object makes its content first when it
    /// is still to be built (buildOnFirstUse).
    GameObject* find(std::string_view path) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    /// This object's component or the first found below it, depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Scene& scene() const { return *scene_; }
    /// Keeps the object alive across scene changes (moves it, as a root, to
    /// the persistent scene when the next scene loads).
    void dontDestroyOnLoad();
    bool persistent() const { return persistent_; }
    /// Removes the object and its children at the end of the current walk or frame.
    void destroy();
    bool destroyed() const { return destroyed_; }

    /// The full path from the scene root, e.g. "Canvas/Menu/Play".
    std::string path() const;

  private:
    friend class Scene;
    friend class Component;
    GameObject(Scene& scene, std::string name);
    Component& attach(std::unique_ptr<Component> component);
    /// Tells every component below (this included) whether it is now active
    /// and enabled.
    void refreshHierarchy();
    /// Counts components with per-frame work (`updaters`) and components
    /// awaiting their start (`starters`) more, here and above.
    void addToCounts(int updaters, int starters);
    /// Runs the build buildOnFirstUse left, if any.
    void buildPending();

    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::function<void(GameObject&)> pendingBuild_;  // see buildOnFirstUse
    /// Live components of this subtree that override onUpdate, and that
    /// await their start: the update and start walks skip a subtree
    /// without any.
    int updaters_ = 0;
    int starters_ = 0;
    // getComponent's remembered answers: a type and what it found (or null).
    // Held in the object, not on the heap: copies are made by the thousand
    // and each asks for a few types once as it is created. When all slots
    // are taken the oldest answer makes room.
    static constexpr size_t rememberedLookups = 6;
    mutable std::array<std::pair<const std::type_info*, void*>, rememberedLookups> lookups_{};
    mutable size_t lookupCount_ = 0;  // slots in use
    mutable size_t nextLookup_ = 0;   // the slot the next answer takes
    mutable size_t lookupsFor_ = 0;
    Scene* scene_ = nullptr;
    size_t slot_ = 0;  // its index in the scene's list of owned objects
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    // Widgets and renderers ask for the same few types every frame; the
    // answers are remembered until a component is added (components are
    // never removed one by one, so the count tells when they are stale).
    if (lookupsFor_ != components_.size()) {
        lookupCount_ = nextLookup_ = 0;
        lookupsFor_ = components_.size();
    }
    const std::type_info* type = &typeid(T);
    for (size_t i = 0; i < lookupCount_; ++i)
        if (lookups_[i].first == type) return static_cast<T*>(lookups_[i].second);
    T* result = nullptr;
    for (auto& c : components_)
        if ((result = dynamic_cast<T*>(c.get()))) break;
    const size_t slot = nextLookup_;
    lookups_[slot] = {type, result};
    lookupCount_ = std::max(lookupCount_, slot + 1);
    nextLookup_ = (slot + 1) % rememberedLookups;
    return result;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* child : children_)
        if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace engine
