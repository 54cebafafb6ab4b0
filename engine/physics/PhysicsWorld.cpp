#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"

namespace engine {

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies may outlive the world; a null world_ makes their onDisable() skip
    // remove().
    for (auto* c : colliders_) c->world_ = nullptr;
    for (auto* b : bodies_) b->world_ = nullptr;
}

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (auto* world = engine.service<PhysicsWorld>()) return *world;
    auto world = std::make_shared<PhysicsWorld>(engine);
    engine.provide(world);
    // The world is looked up each frame instead of captured, so the hook does nothing if the
    // service is absent.
    engine.onEndOfFrame([&engine] {
        if (auto* w = engine.service<PhysicsWorld>()) w->step(engine.time().deltaTime());
    });
    return *world;
}

void PhysicsWorld::add(Collider& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    // A new serial per registration makes a collider that was switched off and on count as a new
    // one, so its overlaps begin again.
    collider.serial_ = nextSerial_++;
    collider.slot_ = colliders_.size();
    colliders_.push_back(&collider);
    bySerial_.emplace(collider.serial_, &collider);
}

void PhysicsWorld::remove(Collider& collider) {
    // The last collider fills the gap and learns its new slot, which makes removal constant time
    // but changes the list's order.
    colliders_[collider.slot_] = colliders_.back();
    colliders_[collider.slot_]->slot_ = collider.slot_;
    colliders_.pop_back();
    bySerial_.erase(collider.serial_);
    collider.world_ = nullptr;
}

void PhysicsWorld::add(Body& body) {
    if (body.world_) return;
    body.world_ = this;
    body.slot_ = bodies_.size();
    bodies_.push_back(&body);
}

void PhysicsWorld::remove(Body& body) {
    bodies_[body.slot_] = bodies_.back();
    bodies_[body.slot_]->slot_ = body.slot_;
    bodies_.pop_back();
    body.world_ = nullptr;
}

namespace {
bool isLayer(int layer) {
    return layer >= 0 && layer < PhysicsWorld::layerCount;
}
}  // namespace

void PhysicsWorld::setLayersTouch(int a, int b, bool touch) {
    if (!isLayer(a) || !isLayer(b)) {
        Log::error("no such contact layers: " + std::to_string(a) + ", " + std::to_string(b));
        return;
    }
    auto set = [touch](uint32_t& row, int layer) {
        row = touch ? row | (1u << layer) : row & ~(1u << layer);
    };
    set(touches_[a], b);
    set(touches_[b], a);
}

bool PhysicsWorld::layersTouch(int a, int b) const {
    return isLayer(a) && isLayer(b) && (touches_[a] >> b & 1u) != 0;
}

void PhysicsWorld::step(float dt) {
    if (dt <= 0) return;
    for (auto* body : bodies_) body->integrate(dt);
    findContacts();
    if (!pending_.empty()) deliverHeld();
}

void PhysicsWorld::findContacts() {
    const size_t count = colliders_.size();
    proxies_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Collider& c = *colliders_[i];
        proxies_[i] = {c.shape(), &c.gameObject(), c.serial_, touches_[c.layer_], c.layer_};
    }
    sortByLeftEdge();

    // Only colliders whose x ranges meet are tested against each other.
    touching_.clear();
    for (size_t i = 0; i < keys_.size(); ++i) {
        const Proxy& p = proxies_[keys_[i].proxy];
        const float maxX = p.shape.maxX();
        for (size_t j = i + 1; j < keys_.size() && keys_[j].minX < maxX; ++j) {
            const Proxy& q = proxies_[keys_[j].proxy];
            if ((p.touches >> q.layer & 1u) == 0 || p.object == q.object || !p.shape.overlaps(q.shape))
                continue;
            const auto [lo, hi] = std::minmax(p.serial, q.serial);
            touching_.push_back({lo, hi});
        }
    }
    std::sort(touching_.begin(), touching_.end());

    if (touching_ == contacts_) return;  // most steps: nothing began or ended
    queueMissing(contacts_, touching_, false);
    queueMissing(touching_, contacts_, true);
    std::swap(contacts_, touching_);
}

void PhysicsWorld::sortByLeftEdge() {
    // keys_ names every proxy once. A collider switched off hands its place
    // in the list to the last one, so while the count stays the same the
    // keys still name each place once; otherwise they are made again.
    if (keys_.size() != proxies_.size()) {
        keys_.resize(proxies_.size());
        for (size_t i = 0; i < keys_.size(); ++i) keys_[i].proxy = static_cast<uint32_t>(i);
    }
    for (auto& key : keys_) key.minX = proxies_[key.proxy].shape.minX();
    // Last step's order is nearly right: colliders move a little a step, so
    // this is about one pass.
    for (size_t i = 1; i < keys_.size(); ++i) {
        const SortKey key = keys_[i];
        size_t j = i;
        for (; j > 0 && key.minX < keys_[j - 1].minX; --j) keys_[j] = keys_[j - 1];
        keys_[j] = key;
    }
}

void PhysicsWorld::queueMissing(const std::vector<Contact>& from, const std::vector<Contact>& without,
                                bool begin) {
    // One forward pass is enough for sorted lists: from {1-2, 1-3} without {1-2} queues 1-3.
    auto w = without.begin();
    for (const auto& c : from) {
        while (w != without.end() && *w < c) ++w;
        if (w == without.end() || *w != c) pending_.push_back({c, begin});
    }
}

void PhysicsWorld::deliverHeld() {
    // Scene::apply runs the call at once and applies the destructions it
    // causes afterwards; nesting both scenes holds back either kind.
    engine_.scenes().persistentScene().apply([this] {
        if (auto* active = engine_.scenes().activeScene())
            active->apply([this] { deliver(); });
        else
            deliver();
    });
}

void PhysicsWorld::deliver() {
    // Callbacks never step the world, so the scratch list is not reentered.
    delivering_.swap(pending_);
    for (const auto& event : delivering_) {
        notify(event, true);
        notify(event, false);
    }
    delivering_.clear();
}

void PhysicsWorld::notify(const Event& event, bool aSide) {
    const uint64_t selfSerial = aSide ? event.contact.a : event.contact.b;
    const uint64_t otherSerial = aSide ? event.contact.b : event.contact.a;
    // Looked up again before every call: an earlier callback may have
    // switched either collider off or destroyed its object.
    for (size_t i = 0;; ++i) {
        Collider* self = live(selfSerial);
        Collider* other = live(otherSerial);
        if (!self || !other || self->gameObject().destroyed() || other->gameObject().destroyed()) return;
        const auto& listeners = self->listeners();
        if (i >= listeners.size()) return;
        const Collider::Listener at = listeners[i];
        if (!at.component->isActiveAndEnabled()) continue;
        if (event.begin)
            at.listener->onTriggerEnter(other->gameObject());
        else
            at.listener->onTriggerExit(other->gameObject());
    }
}

Collider* PhysicsWorld::live(uint64_t serial) const {
    auto it = bySerial_.find(serial);
    return it == bySerial_.end() ? nullptr : it->second;
}

std::vector<Collider*> PhysicsWorld::overlapPoint(Vec2 point) const {
    std::vector<Collider*> hits;
    for (auto* c : colliders_)
        if (c->shape().contains(point)) hits.push_back(c);
    // Removals shuffle the collider list, so sorting by serial restores the order of switching on.
    std::sort(hits.begin(), hits.end(),
              [](const Collider* l, const Collider* r) { return l->serial_ < r->serial_; });
    return hits;
}

}  // namespace engine
