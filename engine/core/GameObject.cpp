/*
 * Implements the object tree: placement through the parent chain, activity, lookup, reparenting,
 * destruction and the attaching of components. Positions and activity are worked out on demand by
 * walking up the parents, while counts of updating and unstarted components are stored on each
 * object for its whole subtree and must be carried along when the tree changes. Reparenting and
 * removal go through Scene::apply, since they alter lists that a walk may be using.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// The parent's placement applied to a point in its local space: scale,
// mirror (rotation about y), rotation in the picture plane, offset.
Vec3 toParent(const Transform& t, Vec3 p) {
    // With scale 2, rotationZ 90, no mirroring and position (10, 0), the point (1, 0) becomes (2,
    // 0), then (0, 2), then (10, 2).
    p = {p.x * t.scale.x * cosDegrees(t.rotationY), p.y * t.scale.y, p.z * t.scale.z};
    const float c = cosDegrees(t.rotationZ), s = sinDegrees(t.rotationZ);
    return Vec3{p.x * c - p.y * s, p.x * s + p.y * c, p.z} + t.position;
}

// Undoes toParent in reverse order: offset, rotation, then mirror and scale. An axis scaled to
// zero has no inverse and yields 0 instead of a division by zero.
Vec3 fromParent(const Transform& t, Vec3 p) {
    p = p - t.position;
    const float c = cosDegrees(t.rotationZ), s = sinDegrees(t.rotationZ);
    p = {p.x * c + p.y * s, -p.x * s + p.y * c, p.z};
    const float sx = t.scale.x * cosDegrees(t.rotationY);
    return {sx != 0 ? p.x / sx : 0, t.scale.y != 0 ? p.y / t.scale.y : 0,
            t.scale.z != 0 ? p.z / t.scale.z : 0};
}

// A world point in `object`'s local space (where its children sit).
Vec3 intoSpaceOf(const GameObject& object, Vec3 world) {
    // Recurses to the root first, because the outermost placement was applied last and has to be
    // undone first.
    const Vec3 p = object.parent() ? intoSpaceOf(*object.parent(), world) : world;
    return fromParent(object.transform(), p);
}

}  // namespace

Vec3 Transform::worldPosition() const {
    Vec3 p = position;
    for (auto* o = object_ ? object_->parent() : nullptr; o; o = o->parent()) p = toParent(o->transform(), p);
    return p;
}

Transform::WorldPlacement Transform::worldPlacement() const {
    // The same products in the same order as worldPosition() and a walk of
    // the scales, so a collider lands exactly where the object is drawn.
    WorldPlacement w{position, {scale.x * cosDegrees(rotationY), scale.y}};
    for (auto* o = object_ ? object_->parent() : nullptr; o; o = o->parent()) {
        const Transform& t = o->transform();
        w.position = toParent(t, w.position);
        w.scale.x *= t.scale.x * cosDegrees(t.rotationY);
        w.scale.y *= t.scale.y;
    }
    return w;
}

void Transform::setWorldPosition(Vec3 world) {
    auto* parent = object_ ? object_->parent() : nullptr;
    position = parent ? intoSpaceOf(*parent, world) : world;
}

// Each flip toggles the result, so a mirrored object under a mirrored parent counts as not
// mirrored.
bool Transform::mirrored() const {
    bool mirrored = false;
    for (auto* o = object_; o; o = o->parent()) mirrored ^= cosDegrees(o->transform().rotationY) < 0;
    return mirrored;
}

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {
    transform_.object_ = this;
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (auto* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    // Built while still inactive, so components the build adds here get onCreate now and onEnable
    // from the refresh below.
    if (active) buildPending();
    active_ = active;
    Scene::Busy busy(*scene_);
    refreshHierarchy();
}

void GameObject::buildOnFirstUse(std::function<void(GameObject&)> build) {
    pendingBuild_ = std::move(build);
}

void GameObject::buildPending() {
    if (!pendingBuild_ || destroyed_) return;
    // Taken first: what the build looks up below this object finds it made.
    auto build = std::exchange(pendingBuild_, nullptr);
    build(*this);
}

// Safe to call when little has changed: each component compares its own state and gets no callback
// if it is the same.
void GameObject::refreshHierarchy() {
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->refreshEnabled();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshHierarchy();
}

void GameObject::setParent(GameObject* parent) {
    for (auto* o = parent; o; o = o->parent_)
        if (o == this) {
            Log::error("cannot move '" + path() + "' below itself");
            return;
        }
    if (parent && parent->scene_ != scene_) {
        Log::error("cannot move '" + path() + "' under '" + parent->path() + "' of another scene");
        return;
    }
    // The change may run later than this call, so destruction and the current parent are checked
    // again inside.
    scene_->apply([this, parent] {
        if (destroyed_ || (parent && parent->destroyed_) || parent_ == parent) return;
        scene_->unlink(*this);
        parent_ = parent;
        (parent ? parent->children_ : scene_->roots_).push_back(this);
        // The moved object's counts cover its whole subtree, so one walk up from the new parent
        // brings every new ancestor up to date.
        if (parent) parent->addToCounts(updaters_, starters_);
        // The new ancestors may differ in activity from the old ones, which can enable or disable
        // the subtree.
        refreshHierarchy();
    });
}

GameObject& GameObject::createChild(std::string name) {
    return scene_->newObject(std::move(name), this);
}

// For "Body/Arm" the first pass finds the child "Body" and the second looks for "Arm" below it.
// Each object searched is built first, but the one returned is not. Among children of the same
// name the first wins; an empty path gives nullptr.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (at && !path.empty()) {
        const_cast<GameObject*>(at)->buildPending();
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        const auto& kids = at->children_;
        auto it = std::find_if(kids.begin(), kids.end(), [&](GameObject* c) { return c->name_ == name; });
        at = it == kids.end() ? nullptr : *it;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

void GameObject::dontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

// Marks the whole subtree at once, so a later destroy() on a descendant returns early and the
// removal is requested once, for the top object.
void GameObject::destroy() {
    if (destroyed_) return;
    std::vector<GameObject*> todo{this};
    while (!todo.empty()) {
        auto* o = todo.back();
        todo.pop_back();
        o->destroyed_ = true;
        todo.insert(todo.end(), o->children_.begin(), o->children_.end());
    }
    scene_->apply([this] { scene_->destroyNow(*this); });
}

void GameObject::addToCounts(int updaters, int starters) {
    // Only a change in updaters marks the scene's updating state stale; a change in starters alone
    // does not.
    if (updaters != 0) scene_->updatingStale_ = true;
    for (GameObject* o = this; o; o = o->parent_) {
        o->updaters_ += updaters;
        o->starters_ += starters;
    }
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    // Refers to the component itself, not its slot in the list, so it stays valid after the move
    // and when callbacks grow the list.
    Component& c = *component;
    c.owner_ = this;
    c.bornInWalk_ = scene_->walk_;
    // Objects get their few components one by one: room for four at the
    // first spares the list's regrowths, an allocation each.
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(component));
    // In a dormant scene the component is only stored: created_ stays false, which keeps
    // refreshEnabled from calling onEnable.
    if (scene_->dormant()) return c;
    scene_->joinedDestroyed_ |= destroyed_;
    Scene::Busy busy(*scene_);
    c.created_ = true;
    c.onCreate();
    c.refreshEnabled();
    return c;
}

}  // namespace engine
