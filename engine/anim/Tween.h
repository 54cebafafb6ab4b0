#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/TweenEase.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

/// The running tweens of one scene, stepped after the components' updates
/// in game time (time scale 0 holds them, 0.5 takes twice as long).
///
/// A move tween carries an object's world position from where it is when
/// its delay ends to `target`, landing exactly on `target` at the end. One
/// object has at most one move: a new move replaces the running or delayed
/// one without calling its on-complete. Tweens keep moving inactive objects
/// and end with their object's destruction.
///
///   Tween::moveTo(enemy, {x + 0.5f, y, 0}, 0.2f);                 // knock-back, eased
///   Tween::moveTo(enemy, {heroX, y, 0}, 1.5f, Ease::Linear, 0, [&] { control(); });
class Tween : public SceneSystem {
  public:
    /// Starts moving `object` (in its scene) to `target` over `seconds` of
    /// game time after `delay` seconds; `onComplete` runs once it arrives,
    /// after the tween step of that frame. seconds <= 0 arrives at the
    /// first step after the delay.
    static void moveTo(GameObject& object, Vec3 target, float seconds, Ease ease = Ease::OutExpo,
                       float delay = 0, std::function<void()> onComplete = {});
    /// Stops the object's tweens where they are, without on-complete calls.
    static void kill(GameObject& object);
    /// Stops every tween of the scene, without on-complete calls.
    static void killAll(Scene& scene);
    /// Whether a move (running or delayed) is pending on the object.
    static bool isMoving(GameObject& object);

    void step(float dt) override;

  private:
    struct Move {
        GameObject* object;  // nullptr once killed
        Vec3 from;
        Vec3 to;
        float duration;
        float delay;  // game seconds left before it starts
        float elapsed = 0;
        bool started = false;
        Ease ease;
        std::function<void()> onComplete;
    };

    void add(Move move);
    void killFor(const GameObject& object);
    /// Moves one tween on by `dt`; true when it arrived.
    static bool advance(Move& move, float dt);

    std::vector<Move> moves_;
};

}  // namespace engine
