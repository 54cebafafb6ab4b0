#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Engine;

/// Per-scene machinery that steps with the scene (physics, tweens, ...).
/// Created on first use through Scene::system<T>() (constructed from the
/// Scene& when T accepts one) and destroyed with the scene, after its objects.
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    /// After the components' updates of a frame; dt is the scaled delta.
    virtual void step(float /*dt*/) {}
};

/// A loaded scene: a forest of GameObjects plus its systems.
///
/// Changes to the object lists (destroying, reparenting) requested while
/// the scene is busy (updating, or inside any callback it runs), or while
/// the engine's frame updates the loaded scenes, are queued and applied in
/// order when that is done; outside that they apply at once.
/// Created objects and added components join the lists immediately but
/// first start and update on the next frame when made during a walk.
/// The components with per-frame work are kept in a list in walk order,
/// made again at the start of a frame when that set changed: a component
/// switched on during a frame's updates first updates on the next frame,
/// one switched off is skipped at once.
///
/// A dormant scene holds templates for instantiate(): it runs no callbacks
/// at all and is never updated.
class Scene {
  public:
    Scene(Engine& engine, std::string name, bool dormant = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

    /// A new root object. During a walk it joins the walk from the next frame.
    GameObject& createObject(std::string name);
    /// A deep copy of `templ` (an object of any scene, typically a dormant
    /// one), with components copied through their clone(); placed at the
    /// root or under `parent` (an object of this scene). The copy keeps the
    /// names, tags, active flags and transforms; its components get onCreate
    /// (then onEnable where active) once the whole tree is built.
    GameObject& instantiate(const GameObject& templ, GameObject* parent = nullptr);
    const std::vector<GameObject*>& roots() const;
    /// An object by path from the roots ("Canvas/Menu/Play"), or nullptr.
    GameObject* find(std::string_view path) const;
    /// The first active component of type T in the scene, depth first.
    template <class T>
    T* findComponent() const;

    template <class T>
    T& system();

    /// One frame: onStart of new components, onUpdate, routines and
    /// invokes, systems, then queued changes.
    void update(float dt);

    bool dormant() const { return dormant_; }
    Scheduler& scheduler() { return scheduler_; }

    /// Runs `change` now, or after the current walk or callback when busy.
    void apply(std::function<void()> change);

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    // Scene-busy guard: callbacks and walks run inside one.
    struct Busy {
        explicit Busy(Scene& s);
        ~Busy();
        Scene& scene;
    };
    GameObject& newObject(std::string name, GameObject* parent);
    GameObject& copyTree(const GameObject& templ, GameObject* parent, std::vector<GameObject*>& made);
    void own(std::unique_ptr<GameObject> object);
    /// Hands `object` out of owned_: freed with the returned pointer.
    std::unique_ptr<GameObject> release(GameObject& object);
    void destroyNow(GameObject& object);
    /// onDisable then onDestroy of every component below `root` (itself
    /// included) that has not had them yet, after stopping its routines.
    void endLives(GameObject& root);
    void drain();
    /// Applies queued changes unless a walk or callback is still running.
    void flush();
    /// Takes a root object (and its tree, routines and calls) out of `from`.
    void adopt(Scene& from, GameObject& root);
    void unlink(GameObject& object);
    void destroyAll();
    void startPass(GameObject& object);
    /// Calls onUpdate of every started, live component with per-frame work.
    void updatePass(float dt);
    /// Appends the live components with per-frame work of `object`'s
    /// subtree to updating_, parents before children.
    void collectUpdating(GameObject& object);

    Engine& engine_;
    std::string name_;
    bool dormant_;
    bool managed_ = false;  // the active or persistent scene of the SceneManager
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    std::vector<GameObject*> roots_;
    std::vector<std::unique_ptr<GameObject>> owned_;  // every object, at its GameObject::slot_
    std::vector<std::function<void()>> queue_;
    std::vector<GameObject*> graveyard_;  // destroyed, waiting to be freed after the queue
    bool joinedDestroyed_ = false;        // an object or component was added to a destroyed object
    int busy_ = 0;
    bool draining_ = false;
    uint64_t walk_ = 0;                 // id of the running walk, 0 when not walking
    int awaitingStart_ = 0;             // live components not yet started: the start pass is skipped at 0
    std::vector<Component*> updating_;  // see collectUpdating
    bool updatingStale_ = true;         // updating_ misses or holds a component it should not
    uint64_t lastWalk_ = 0;
    Scheduler scheduler_;
};

template <class T>
T* Scene::findComponent() const {
    for (auto* root : roots_)
        if (auto* t = root->getComponentInChildren<T>()) return t;
    return nullptr;
}

template <class T>
T& Scene::system() {
    auto& slot = systems_[std::type_index(typeid(T))];
    if (!slot) {
        if constexpr (std::is_constructible_v<T, Scene&>)
            slot = std::make_unique<T>(*this);
        else
            slot = std::make_unique<T>();
        systemOrder_.push_back(slot.get());
    }
    return static_cast<T&>(*slot);
}

}  // namespace engine
