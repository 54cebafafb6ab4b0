#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

namespace engine {

class Engine;

/// A scene load running in the background over a few frames. Owned by the
/// SceneManager and valid for its whole life.
class AsyncLoad {
  public:
    /// 0 at the start, 0.9 once loaded and waiting for activation, 1 when the
    /// scene is active.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return name_; }
    /// The new scene once done, else nullptr.
    Scene* scene() const { return scene_; }

    /// While false the load stops at 0.9 and the old scene stays.
    bool allowSceneActivation = true;

  private:
    friend class SceneManager;
    explicit AsyncLoad(std::string name) : name_(std::move(name)) {}
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    Scene* scene_ = nullptr;
};

/// The loaded scenes: one active scene built by name from a registered
/// builder, and the persistent scene of objects that survive scene changes.
/// Both are updated every step, the persistent one first.
class SceneManager {
  public:
    /// Frames a background load spends before it reaches 0.9.
    static constexpr int asyncLoadFrames = 3;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void registerScene(std::string name, std::function<void(Scene&)> builder);
    bool hasScene(const std::string& name) const;

    /// Replaces the active scene: the old one's objects are destroyed with
    /// their callbacks, except dontDestroyOnLoad ones, which move to the
    /// persistent scene; then the builder fills the new scene. When called
    /// during the frame's scene updates, the new scene is built at once (and
    /// updated this frame if its turn has not come) and the old one is
    /// unloaded, its survivors moved, once the updates are done.
    /// Throws std::invalid_argument for an unregistered name.
    Scene& loadScene(const std::string& name);
    /// Starts a background load, advanced by Engine::step. Loads run one
    /// after the other in request order. Throws std::invalid_argument for an
    /// unregistered name.
    AsyncLoad& loadSceneAsync(const std::string& name);

    Scene* activeScene() const { return active_.get(); }
    /// Raised with the scene's name just before its builder fills it: the
    /// first moment of a new scene, before any of its objects exists.
    Signal<const std::string&> sceneBuilding;
    Scene& persistentScene() { return *persistent_; }

    /// The first active T in any loaded scene, persistent scene first.
    template <class T>
    T* findComponent() const;

    /// One frame of every loaded scene. Called by the Engine.
    void update(float dt);
    /// Whether update() is running (structural changes are queued meanwhile).
    bool updating() const { return updating_; }
    /// Moves the pending background load on by one frame. Called by the Engine.
    void stepAsyncLoad();
    /// Destroys every scene, with callbacks. Called by the Engine on shutdown.
    void unloadAll();
    /// Whether the memory a left scene frees goes back to the system at
    /// once: a window on a small device wants its footprint flat; a headless
    /// run would only take the pages back, fault by fault, in its next scene.
    void setReturnFreedMemory(bool on) { returnFreedMemory_ = on; }

  private:
    const std::function<void(Scene&)>& builder(const std::string& name) const;
    void retire(std::unique_ptr<Scene> old);

    Engine& engine_;
    std::unordered_map<std::string, std::function<void(Scene&)>> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<std::unique_ptr<Scene>> retiring_;  // unloaded after the current update
    bool updating_ = false;
    std::deque<AsyncLoad*> pending_;
    std::vector<std::unique_ptr<AsyncLoad>> loads_;
    int asyncFrames_ = 0;
    bool returnFreedMemory_ = false;
};

template <class T>
T* SceneManager::findComponent() const {
    if (auto* t = persistent_->findComponent<T>()) return t;
    return active_ ? active_->findComponent<T>() : nullptr;
}

}  // namespace engine
