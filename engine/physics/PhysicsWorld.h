#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Body;
class Collider;
class Engine;
class GameObject;

/// The trigger physics of one engine: every switched-on collider and body of
/// every loaded scene, so that objects kept across scene changes (pooled
/// enemies) touch those of the active scene.
///
/// Stepped once per frame after every scene has updated, in game time (at
/// time scale 0 nothing moves and no contact begins or ends). A step moves
/// the bodies, finds the overlapping pairs (sort and sweep on x: n log n
/// plus the pairs that share an x range), compares them with the previous
/// step's and only then calls the ContactListeners of both objects: ends
/// first, then begins, in a stable order. No callback runs inside the step.
/// While contacts are delivered both scenes hold back destruction, so
/// objects destroyed from a callback go once every callback has run, and
/// later callbacks of that delivery to or about them are dropped.
class PhysicsWorld {
  public:
    explicit PhysicsWorld(Engine& engine) : engine_(engine) { touches_.fill(~0u); }
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The engine's world, created on first use and then stepped at the end
    /// of every engine step.
    static PhysicsWorld& of(Engine& engine);

    /// One step of `dt` game seconds: bodies, contacts, then the callbacks.
    void step(float dt);

    /// Whether colliders of layers `a` and `b` (0 to 31) are paired at all;
    /// every pair of layers touches until told otherwise. Pairs the game
    /// never reacts to (coins lying on coins) then cost no contact. A
    /// layer out of range is refused with an error logged.
    static constexpr int layerCount = 32;
    void setLayersTouch(int a, int b, bool touch);
    bool layersTouch(int a, int b) const;

    /// The switched-on colliders whose area holds `point` (world units), in
    /// the order they were switched on. For pointer events on colliders.
    std::vector<Collider*> overlapPoint(Vec2 point) const;
    size_t colliderCount() const { return colliders_.size(); }
    /// Pairs touching after the last step.
    size_t contactCount() const { return contacts_.size(); }

  private:
    friend class Body;
    friend class Collider;

    /// Two colliders' serials, lower first.
    struct Contact {
        uint64_t a;
        uint64_t b;
        // Written out: the sort and the diff of every step compare these.
        friend bool operator<(const Contact& l, const Contact& r) {
            return l.a < r.a || (l.a == r.a && l.b < r.b);
        }
        friend bool operator==(const Contact& l, const Contact& r) { return l.a == r.a && l.b == r.b; }
    };
    struct Event {
        Contact contact;
        bool begin;
    };
    // What the sweep reads of a collider, copied once per step.
    struct Proxy {
        ColliderShape shape;
        const GameObject* object;
        uint64_t serial;
        uint32_t touches;  // the layers its own layer touches
        uint8_t layer;
    };
    // Sorting these small keys instead of the proxies keeps the sort cheap.
    struct SortKey {
        float minX;
        uint32_t proxy;
    };

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Body& body);
    void remove(Body& body);

    void findContacts();
    /// Orders keys_ by the proxies' left edges (any order among equal edges:
    /// the pairs found are sorted afterwards).
    void sortByLeftEdge();
    /// Queues an event for each contact of `from` that is not in `without` (both sorted).
    void queueMissing(const std::vector<Contact>& from, const std::vector<Contact>& without, bool begin);
    /// Calls the listeners of the pending events with destruction held back.
    void deliverHeld();
    void deliver();
    void notify(const Event& event, bool aSide);
    Collider* live(uint64_t serial) const;

    Engine& engine_;
    std::vector<Collider*> colliders_;
    std::vector<Body*> bodies_;
    std::unordered_map<uint64_t, Collider*> bySerial_;
    std::vector<Contact> contacts_;  // sorted
    std::vector<Contact> touching_;  // scratch, sorted
    std::vector<Proxy> proxies_;     // scratch, in collider order
    std::vector<SortKey> keys_;      // by left edge, each proxy once; last step's order kept
    std::vector<Event> pending_;
    std::vector<Event> delivering_;  // scratch: the events being delivered
    uint64_t nextSerial_ = 1;
    std::array<uint32_t, layerCount> touches_;  // per layer, a bit for each layer it touches
};

}  // namespace engine
