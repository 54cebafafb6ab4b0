#include "engine/core/Scene.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Appends `root` and everything below it, parents before children.
void appendSubtree(GameObject& root, std::vector<GameObject*>& all) {
    size_t i = all.size();
    all.push_back(&root);
    for (; i < all.size(); ++i)
        for (auto* child : all[i]->children()) all.push_back(child);
}

std::vector<GameObject*> subtree(GameObject& root) {
    std::vector<GameObject*> all;
    appendSubtree(root, all);
    return all;
}

}  // namespace

Scene::Busy::Busy(Scene& s) : scene(s) {
    ++scene.busy_;
}

Scene::Busy::~Busy() {
    if (--scene.busy_ == 0) scene.drain();
}

Scene::Scene(Engine& engine, std::string name, bool dormant)
    : engine_(engine), name_(std::move(name)), dormant_(dormant), scheduler_(engine.time()) {}

Scene::~Scene() {
    // Run here, while the scheduler and systems still exist, because the callbacks and stopped
    // routines may need them.
    destroyAll();
}

GameObject& Scene::createObject(std::string name) {
    return newObject(std::move(name), nullptr);
}

GameObject& Scene::newObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& object = *owned;
    object.parent_ = parent;
    object.destroyed_ = parent && parent->destroyed_;
    joinedDestroyed_ |= object.destroyed_;
    (parent ? parent->children_ : roots_).push_back(&object);
    own(std::move(owned));
    return object;
}

void Scene::own(std::unique_ptr<GameObject> object) {
    object->slot_ = owned_.size();
    owned_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    // The last object takes the freed slot: no search, no shifting.
    const size_t slot = object.slot_;
    auto released = std::move(owned_[slot]);
    if (slot + 1 < owned_.size()) {
        owned_[slot] = std::move(owned_.back());
        owned_[slot]->slot_ = slot;
    }
    owned_.pop_back();
    return released;
}

GameObject& Scene::instantiate(const GameObject& templ, GameObject* parent) {
    Busy busy(*this);
    std::vector<GameObject*> made;
    GameObject& copy = copyTree(templ, parent, made);
    if (dormant_) return copy;
    // Callbacks only once the whole copy exists, so onCreate can look at children.
    for (auto* o : made)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            auto& c = *o->components_[i];
            if (c.created_) continue;
            c.created_ = true;
            c.onCreate();
        }
    // Below an inactive object nothing is enabled, and whatever was switched
    // off on the way (routines included) was settled by that setActive.
    if (!copy.activeInHierarchy()) return copy;
    for (auto* o : made)
        for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->refreshEnabled();
    return copy;
}

GameObject& Scene::copyTree(const GameObject& templ, GameObject* parent, std::vector<GameObject*>& made) {
    GameObject& copy = newObject(templ.name_, parent);
    made.push_back(&copy);
    copy.tag_ = templ.tag_;
    copy.active_ = templ.active_;
    copy.transform_ = templ.transform_;
    // A copy's lists are sized once: copies are made by the dozen (pools, hit numbers).
    copy.components_.reserve(templ.components_.size());
    copy.children_.reserve(templ.children_.size());
    for (const auto& component : templ.components_) {
        auto clone = component->clone();
        if (!clone) {
            Log::error("instantiate: a component of '" + templ.path() + "' cannot be copied; left out");
            continue;
        }
        clone->owner_ = &copy;
        clone->bornInWalk_ = walk_;
        copy.components_.push_back(std::move(clone));
    }
    const size_t childCount = templ.children_.size();  // the copy may land below the template
    for (size_t i = 0; i < childCount; ++i) copyTree(*templ.children_[i], &copy, made);
    return copy;
}

const std::vector<GameObject*>& Scene::roots() const {
    return roots_;
}

GameObject* Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto first = path.substr(0, slash);
    // Roots may share a name, so a miss below one root moves on to the next. For
    // "Canvas/Menu/Play" the root must be "Canvas" and "Menu/Play" is looked up below it.
    for (auto* root : roots_) {
        if (root->name_ != first) continue;
        if (slash == std::string_view::npos) return root;
        if (auto* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::update(float dt) {
    if (dormant_) return;
    Busy busy(*this);
    walk_ = ++lastWalk_;
    if (awaitingStart_ > 0)
        for (size_t i = 0; i < roots_.size(); ++i) startPass(*roots_[i]);
    updatePass(dt);
    scheduler_.run();
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->step(dt);
    walk_ = 0;
}

void Scene::startPass(GameObject& object) {
    // The counter covers the whole subtree, so 0 skips the children too. It must stay exact, or
    // components below would never start.
    if (object.destroyed_ || !object.active_ || object.starters_ == 0) return;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        auto& c = *object.components_[i];
        if (c.started_ || !c.live_ || c.bornInWalk_ == walk_ || object.destroyed_) continue;
        // Marked and uncounted before the callback, so code called from onStart already sees the
        // component as started.
        c.started_ = true;
        --awaitingStart_;
        object.addToCounts(0, -1);
        c.onStart();
    }
    for (size_t i = 0; i < object.children_.size(); ++i) startPass(*object.children_[i]);
}

void Scene::updatePass(float dt) {
    if (updatingStale_) {
        updating_.clear();
        for (auto* root : roots_) collectUpdating(*root);
        updatingStale_ = false;
    }
    // Nothing is freed while the scene is busy, so every listed component
    // is still there; one switched off or destroyed since is skipped.
    for (size_t i = 0; i < updating_.size(); ++i) {
        auto& c = *updating_[i];
        if (c.updates_ && c.started_ && c.live_ && !c.owner_->destroyed_) c.onUpdate(dt);
    }
}

void Scene::collectUpdating(GameObject& object) {
    if (object.destroyed_ || !object.active_ || object.updaters_ == 0) return;
    for (const auto& c : object.components_)
        if (c->updates_ && c->live_) updating_.push_back(c.get());
    for (auto* child : object.children_) collectUpdating(*child);
}

void Scene::apply(std::function<void()> change) {
    // While the engine's frame runs, a loaded scene queues even when it is
    // not the one walking: the caller may still hold the object.
    if (busy_ > 0 || (managed_ && engine_.scenes().updating())) {
        queue_.push_back(std::move(change));
        return;
    }
    // Further changes requested from inside this one are queued and applied when the guard ends.
    Busy busy(*this);
    change();
}

void Scene::destroyNow(GameObject& object) {
    endLives(object);
    unlink(object);
    object.parent_ = nullptr;
    graveyard_.push_back(&object);
}

void Scene::endLives(GameObject& root) {
    const auto all = subtree(root);
    for (auto* o : all)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            auto& c = *o->components_[i];
            c.stopAllRoutines();
            c.cancelAllInvokes();
            if (!c.live_) continue;
            c.setLive(false);
            c.onDisable();
        }
    for (auto* o : all)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            auto& c = *o->components_[i];
            if (!c.created_ || c.finished_) continue;
            c.finished_ = true;
            c.onDestroy();
            c.connections_.clear();
        }
}

void Scene::flush() {
    // Needed for changes queued while the manager was updating but this scene was not, since no
    // guard of its own would end to apply them.
    if (busy_ == 0) drain();
}

void Scene::drain() {
    if (draining_) return;
    draining_ = true;
    ++busy_;
    for (;;) {
        while (!queue_.empty()) {
            auto batch = std::move(queue_);
            queue_.clear();
            for (auto& change : batch) change();
        }
        // Objects and components added to a destroyed one after its
        // callbacks still get theirs; without such additions every buried
        // component has had them already.
        if (std::exchange(joinedDestroyed_, false))
            for (size_t i = 0; i < graveyard_.size(); ++i) endLives(*graveyard_[i]);
        if (queue_.empty()) break;
    }
    std::vector<GameObject*> dead;
    for (auto* root : graveyard_) appendSubtree(*root, dead);
    graveyard_.clear();
    for (auto* o : dead) release(*o);
    --busy_;
    draining_ = false;
}

void Scene::unlink(GameObject& object) {
    if (object.updaters_ != 0) updatingStale_ = true;
    if (object.parent_) object.parent_->addToCounts(-object.updaters_, -object.starters_);
    std::erase(object.parent_ ? object.parent_->children_ : roots_, &object);
}

void Scene::adopt(Scene& from, GameObject& root) {
    from.unlink(root);
    root.parent_ = nullptr;
    updatingStale_ = true;  // `from` learnt it from unlink
    for (auto* o : subtree(root)) {
        own(from.release(*o));
        o->scene_ = this;
        for (const auto& c : o->components_)
            if (c->awaitsStart()) {
                --from.awaitingStart_;
                ++awaitingStart_;
            }
    }
    // The moved objects are the only ones of `from` that now name this scene.
    from.scheduler_.transfer([this](const Component& c) { return &c.scene() == this; }, scheduler_);
    roots_.push_back(&root);
}

void Scene::destroyAll() {
    // onDestroy may create objects; a few rounds catch those, then the rest
    // are freed without callbacks.
    for (int round = 0; round < 4 && !roots_.empty(); ++round) {
        Busy busy(*this);
        // A copy, because destroying a root removes it from roots_.
        for (auto* root : std::vector<GameObject*>(roots_)) {
            root->destroy();
        }
    }
    roots_.clear();
    owned_.clear();
}

}  // namespace engine
