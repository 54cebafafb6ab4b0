/*
 * Keeps one scene that outlives scene changes beside one replaceable active scene, which a
 * registered builder fills. Each update steps both, applies the changes they queued meanwhile,
 * then unloads scenes replaced during the frame. Background loads wait in a queue and end in the
 * same loadScene call as direct ones.
 */
#include "engine/core/SceneManager.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <stdexcept>

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {
    persistent_->managed_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, std::function<void(Scene&)> builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(const std::string& name) const {
    return builders_.count(name) > 0;
}

const std::function<void(Scene&)>& SceneManager::builder(const std::string& name) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) throw std::invalid_argument("no scene named '" + name + "'");
    return it->second;
}

Scene& SceneManager::loadScene(const std::string& name) {
    // Looked up before anything changes, so an unknown name throws with the old scene still
    // active.
    const auto& build = builder(name);
    if (active_) {
        if (active_->busy_ > 0 || updating_)
            retiring_.push_back(std::move(active_));  // mid-frame: unload once the frame's updates are done
        else
            retire(std::move(active_));
    }
    active_ = std::make_unique<Scene>(engine_, name);
    active_->managed_ = true;
    sceneBuilding(name);
    build(*active_);
    return *active_;
}

void SceneManager::retire(std::unique_ptr<Scene> old) {
    // Walks a copy because adopt erases from the old scene's roots. Only root objects are tested,
    // and their children move with them.
    for (auto* root : std::vector<GameObject*>(old->roots()))
        if (root->persistent() && !root->destroyed()) persistent_->adopt(*old, *root);
    old.reset();
#ifdef __GLIBC__
    // A scene frees tens of megabytes at once; without this the C library
    // keeps them, and a window session's footprint creeps up battle by battle.
    if (returnFreedMemory_) malloc_trim(0);
#endif
}

AsyncLoad& SceneManager::loadSceneAsync(const std::string& name) {
    // Called only for its throw, so a bad name fails at the request.
    builder(name);
    loads_.push_back(std::unique_ptr<AsyncLoad>(new AsyncLoad(name)));
    pending_.push_back(loads_.back().get());
    return *loads_.back();
}

void SceneManager::update(float dt) {
    updating_ = true;
    persistent_->update(dt);
    if (active_) active_->update(dt);
    updating_ = false;
    // Catches changes asked of a scene after its own walk ended, such as an active object
    // destroying a persistent one.
    persistent_->flush();
    if (active_) active_->flush();
    while (!retiring_.empty()) {
        auto old = std::move(retiring_.back());
        retiring_.pop_back();
        retire(std::move(old));
    }
}

void SceneManager::stepAsyncLoad() {
    if (pending_.empty()) return;
    AsyncLoad& load = *pending_.front();
    if (asyncFrames_ < asyncLoadFrames) {
        ++asyncFrames_;
        // With 3 frames the calls give 0.3, 0.6 and 0.9; the fourth can activate.
        load.progress_ = 0.9f * static_cast<float>(asyncFrames_) / asyncLoadFrames;
        return;
    }
    if (!load.allowSceneActivation) return;
    pending_.pop_front();
    asyncFrames_ = 0;
    load.scene_ = &loadScene(load.name_);
    load.progress_ = 1;
    load.done_ = true;
}

void SceneManager::unloadAll() {
    pending_.clear();
    // Skips retire, so persistent roots die with their scene.
    while (!retiring_.empty()) {
        retiring_.back().reset();
        retiring_.pop_back();
    }
    active_.reset();
    persistent_->destroyAll();
}

}  // namespace engine
