#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace engine {

class GameObject;
class Scene;
class Engine;
struct Transform;

/// Behaviour attached to a GameObject. The object owns its components.
///
/// Callback order, for every component:
///   onCreate  once, when the component is added (even to an inactive object)
///   onEnable  each time it becomes active and enabled (after onCreate)
///   onStart   once, just before its first onUpdate
///   onUpdate  every frame while active and enabled, dt = scaled frame delta
///             (only for components that override it)
///   onDisable each time it stops being active and enabled
///   onDestroy once, when it or its object is destroyed (after onDisable)
/// A frame of a scene: a start pass (onStart of every component not yet
/// started), an update pass (onUpdate), then routines and invokes, then the
/// scene's systems, then the queued changes. Each pass walks objects in
/// scene order, parents before children, components in the order they were
/// added.
///
/// Changes during a frame: setActive and setEnabled apply at once, with
/// their onEnable/onDisable. destroy() marks the object at once (walks skip
/// it); its onDisable/onDestroy and removal, like reparenting, wait until
/// the frame's updates are done. Objects and components created during a
/// frame get onCreate/onEnable at once and first start and update on the
/// next frame. Outside a frame every change applies at once.
///
/// A component that can be copied into a scene by Scene::instantiate
/// derives from Cloneable<Itself> instead of Component.
class Component {
  public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }

    /// What the frame collector needs to know of a component without a
    /// type test per component per frame: whether it draws or is a camera.
    enum class Kind : uint8_t { Behaviour, Renderer, Camera };
    Kind kind() const { return kind_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Its onDestroy has run, or its object is marked destroyed: the
    /// component is gone for the game, even while not yet freed.
    bool destroyed() const;
    /// What a Handle holds: points at this component until it is freed.
    std::shared_ptr<Component* const> lifeToken();
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Starts a timed routine owned by this component: it runs at once up to
    /// its first wait, then resumes once per frame at most, in the order
    /// routines were started, and is dropped when the component is destroyed
    /// or its object is deactivated (disabling the component does not stop
    /// it). Refused, with an error logged, on an inactive object. Returns an
    /// id for stopRoutine / isRoutineRunning (0 when refused).
    int startRoutine(Routine routine);
    void stopRoutine(int id);
    /// Started by this component and neither finished nor stopped.
    bool isRoutineRunning(int id) const;
    void stopAllRoutines();

    /// Calls `fn` after `delay` seconds of game time, then every `repeat`
    /// seconds (repeat <= 0: once). Cancelled like routines. Returns an id
    /// for cancelInvoke.
    int invoke(std::function<void()> fn, float delay, float repeat = 0);
    void cancelInvoke(int id);
    void cancelAllInvokes();

    /// Calls `listener` on every raise of `signal` for as long as this
    /// component lives: the connection is kept here and dropped when the
    /// component is destroyed (it hears nothing once destroy() marks it).
    /// For a listener that touches this component; one that should stop
    /// earlier (while disabled, say) keeps its own Connection instead.
    template <class... Args, class Fn>
    void listen(Signal<Args...>& signal, Fn listener) {
        connections_.push_back(signal.add([this, listener = std::move(listener)](Args... args) {
            if (!destroyed()) listener(args...);
        }));
    }

  protected:
    Component() = default;
    /// Copies the component's settings for Scene::instantiate only; the copy
    /// belongs to no object and has no routines until attached.
    Component(const Component& other) : enabled_(other.enabled_), kind_(other.kind_) {}

    /// A fresh copy for Scene::instantiate, or nullptr when this type cannot
    /// be copied (then instantiate leaves it out and logs an error).
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    /// A component that does not override onUpdate has no per-frame work:
    /// after this first call it is not called every frame again.
    virtual void onUpdate(float /*dt*/);
    /// Stops or resumes the onUpdate calls, for a component whose per-frame
    /// work comes and goes (a number that floats only after a hit).
    void setUpdating(bool updating);
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Awaitables for routines of this component.
    static WaitSeconds waitSeconds(double seconds) { return {seconds}; }
    static WaitUnscaledSeconds waitUnscaledSeconds(double seconds) { return {seconds}; }
    static NextFrame nextFrame() { return {}; }
    static WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

  private:
    friend class GameObject;
    friend class Scene;
    /// Calls onEnable or onDisable when isActiveAndEnabled() differs from
    /// what the component was last told; stops routines when the object
    /// went inactive.
    void refreshEnabled();
    /// Sets live_, keeping the scene's count of components awaiting onStart.
    void setLive(bool live);
    bool awaitsStart() const { return live_ && !started_; }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;

  protected:
    /// Set once by the Renderer and Camera bases.
    Kind kind_ = Kind::Behaviour;

  private:
    bool created_ = false;     // onCreate called
    bool live_ = false;        // onEnable called without a matching onDisable yet
    bool started_ = false;     // onStart called
    bool finished_ = false;    // onDestroy called
    bool updates_ = true;      // has per-frame work now (overrides onUpdate, not paused)
    uint64_t bornInWalk_ = 0;  // the scene walk during which it was added, 0 outside walks
    int nextInvokeId_ = 1;
    int nextRoutineId_ = 1;
    std::shared_ptr<Component*> self_;     // made for the first Handle, cleared when freed
    std::vector<Connection> connections_;  // made by listen(), dropped when destroyed
};

/// Base for components that Scene::instantiate copies through T's copy
/// constructor. Pointers a component holds to other objects are copied as
/// they are; re-pointing them into the copy is the game's business.
template <class T>
class Cloneable : public Component {
  protected:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace engine
