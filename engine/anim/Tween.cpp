/*
 * Moves objects through a per-scene list that the static calls reach via the object's scene.
 * Killing only clears a move's object pointer; add() and step() erase such entries later. step()
 * advances the live moves, drops the finished ones, then runs their callbacks.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/anim/TweenLink.h"

namespace engine {

void Tween::moveTo(GameObject& object, Vec3 target, float seconds, Ease ease, float delay,
                   std::function<void()> onComplete) {
    if (!object.getComponent<TweenLink>()) object.addComponent<TweenLink>();
    auto& tweens = object.scene().system<Tween>();
    // Must come before add(), or the new move would be killed with the old ones.
    tweens.killFor(object);
    tweens.add({&object, {}, target, seconds, std::max(delay, 0.0f), 0, false, ease, std::move(onComplete)});
}

void Tween::kill(GameObject& object) {
    object.scene().system<Tween>().killFor(object);
}

void Tween::killAll(Scene& scene) {
    for (auto& move : scene.system<Tween>().moves_) move.object = nullptr;
}

bool Tween::isMoving(GameObject& object) {
    const auto& moves = object.scene().system<Tween>().moves_;
    return std::any_of(moves.begin(), moves.end(), [&](const Move& m) { return m.object == &object; });
}

void Tween::add(Move move) {
    std::erase_if(moves_, [](const Move& m) { return !m.object; });
    moves_.push_back(std::move(move));
}

void Tween::killFor(const GameObject& object) {
    for (auto& move : moves_)
        if (move.object == &object) move.object = nullptr;
}

void Tween::step(float dt) {
    // No game code runs until every tween has moved; on-complete calls
    // (which may start or kill tweens) come last.
    std::vector<std::function<void()>> arrived;
    // A callback may call moveTo() and grow moves_, which would invalidate this loop's references,
    // so callbacks are only collected here.
    for (auto& move : moves_) {
        if (!move.object || !advance(move, dt)) continue;
        move.object = nullptr;
        if (move.onComplete) arrived.push_back(std::move(move.onComplete));
    }
    std::erase_if(moves_, [](const Move& m) { return !m.object; });
    for (auto& done : arrived) done();
}

// With delay 0.03 and steps of 0.02, the first step leaves 0.01 of delay; the second uses that up
// and moves for the remaining 0.01.
bool Tween::advance(Move& move, float dt) {
    if (move.delay > dt) {
        move.delay -= dt;
        return false;
    }
    dt -= move.delay;  // the part of the frame after the delay ran out
    move.delay = 0;
    Transform& t = move.object->transform();
    if (!move.started) {
        // Read only now, so whatever moved the object during the delay counts.
        move.from = t.worldPosition();
        move.started = true;
    }
    move.elapsed += dt;
    const float p = move.duration > 0 ? move.elapsed / move.duration : 1;
    t.setWorldPosition(p >= 1 ? move.to : lerp(move.from, move.to, easeShare(move.ease, p)));
    return p >= 1;
}

}  // namespace engine
