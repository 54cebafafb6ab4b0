#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// Plays named states of an object's frame animation in game time and
/// fires their events, which call operations the object's components
/// registered by name (the way an animation's events reach the scripts on
/// its object).
///
///   animator.addState("enemyHit", {.duration = 0.3f, .events = {{0.3f, "disableAnimator"}}});
///   animator.registerEvent("disableAnimator", [this] { animator->setEnabled(false); });
///   animator.play("enemyHit");
///
/// Only advances while active and enabled; a deactivated animator resumes
/// where it stopped, unless it has a default state, which plays from its
/// start whenever the animator is enabled (an effect that animates each
/// time it is shown).
class FrameAnimator : public Cloneable<FrameAnimator> {
  public:
    struct Event {
        float time;        // seconds from the state's start; clamped into the state
        std::string name;  // the operation to call
    };
    struct State {
        float duration = 0;  // seconds
        bool loop = false;
        std::vector<Event> events{};
        /// Optional: sets the object's look for a time into the state
        /// (called after the events of each update).
        std::function<void(float seconds)> pose{};
    };

    /// Played from its start each time the animator is enabled; "" for none.
    std::string defaultState;

    FrameAnimator() = default;
    /// Copies the states and the default state for Scene::instantiate. Registered operations and
    /// what is playing are not copied: the copy's own components register theirs.
    FrameAnimator(const FrameAnimator& other);

    /// Adds or replaces a state. Replacing the playing state stops it.
    void addState(const std::string& name, State state);
    bool hasState(const std::string& name) const { return states_.count(name) > 0; }
    /// A switched-off state cannot be played; switching off the playing one stops it.
    void setStateEnabled(const std::string& name, bool enabled);

    /// Plays the state from its start (also when it is already playing).
    /// Events at time 0 fire on the next update. An unknown state is logged
    /// as an error; a switched-off one is ignored.
    void play(const std::string& name);

    /// Calls `operation` whenever an event called `name` fires. Several
    /// operations may share a name; they run in registration order. Register
    /// from components of the same object (onCreate or onStart), which live
    /// as long as the animator. An event nobody registered is logged as an error.
    void registerEvent(const std::string& name, std::function<void()> operation);

    /// The state last played ("" before any), whether it still runs (a
    /// one-shot state stops at its end), and the seconds into it.
    const std::string& currentState() const { return currentName_; }
    bool playing() const { return playing_; }
    float stateTime() const { return time_; }

  protected:
    void onEnable() override;
    void onUpdate(float dt) override;

  private:
    struct Entry {
        State state;
        bool enabled = true;
    };
    void stop();
    /// Fires the due events of the current state; false when an operation
    /// played another state or switched this animator or its object off.
    bool fireDue(float upTo);
    void fire(const std::string& name);

    std::unordered_map<std::string, Entry> states_;
    std::unordered_map<std::string, std::vector<std::function<void()>>> operations_;
    Entry* current_ = nullptr;
    std::string currentName_;
    float time_ = 0;
    size_t nextEvent_ = 0;  // index into the current state's events
    bool playing_ = false;
    unsigned plays_ = 0;  // counts play() and stop() calls
};

}  // namespace engine
