#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

/// Keys, buttons and the pointer as the game sees them, fed by the window
/// backend or the console. Keys are named ("E", "Escape", "Left", "Space",
/// "GamepadA" ...); game code asks by name or through the action table.
/// A press is visible for the rest of the frame in which it arrived.
class Input {
  public:
    void setKey(const std::string& name, bool down);
    // Asked many times a frame by name: the empty case costs no hashing.
    bool keyHeld(std::string_view name) const { return !held_.empty() && held_.contains(name); }
    /// Went down since the last endFrame().
    bool keyPressed(std::string_view name) const { return !pressed_.empty() && pressed_.contains(name); }
    bool keyReleased(std::string_view name) const { return !released_.empty() && released_.contains(name); }

    /// Maps a key to a game action ("Attack", "Jump" ...). Several keys may
    /// map to one action; the table is the only place keys are chosen.
    void bind(const std::string& key, const std::string& action) { bindings_[key] = action; }
    /// Forgets every key's action (before the table is bound again).
    void clearBindings() { bindings_.clear(); }
    bool actionHeld(const std::string& action) const;
    bool actionPressed(const std::string& action) const;
    bool actionReleased(const std::string& action) const;

    /// Pointer events of this frame in canvas pixels (mouse, touch or the
    /// console's `pointer`), in arrival order, for the UI to route.
    struct PointerEvent {
        enum class Kind { Down, Move, Up, Wheel };
        Kind kind;
        Vec2 position;
        float wheel = 0;  // lines scrolled, positive away from the user
    };
    void pushPointer(PointerEvent event);
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    Vec2 pointerPosition() const { return pointer_; }

    /// What a text field edits with this frame, in arrival order so that
    /// "ab", Backspace, "c" edits as typed: typed text (UTF-8), or a key
    /// stroke with whether Ctrl was held. Every press is a stroke, and so is
    /// each repeat the keyboard sends while a key is held (repeatKey).
    struct TextEdit {
        std::string text;  // typed text, empty for a key stroke
        std::string key;   // the key's name, empty for typed text
        bool ctrl = false;
    };
    void pushText(const std::string& text);
    /// A held key repeating: a stroke for text editing, but not a new press,
    /// so the game's actions see one press however long the key is held.
    /// Ignored for a key that is not held.
    void repeatKey(const std::string& name);
    const std::vector<TextEdit>& textEdits() const { return edits_; }
    /// Either Ctrl key is held.
    bool ctrlHeld() const { return keyHeld("Left Ctrl") || keyHeld("Right Ctrl"); }

    /// While a screen waits for the key or button to bind to an action, it
    /// takes the keys: menu navigation and shortcuts leave them to it. The
    /// presses still arrive (the screen reads them as textEdits).
    void setKeysTaken(bool taken) { keysTaken_ = taken; }
    bool keysTaken() const { return keysTaken_; }

    /// One event as a feed function received it: a key going down or up,
    /// a key repeating, a pointer event or typed text.
    struct Event {
        enum class Kind { KeyDown, KeyUp, KeyRepeat, Pointer, Text };
        Kind kind;
        std::string text;  // the key's name, or the typed text
        PointerEvent pointer{PointerEvent::Kind::Move, {}, 0};
    };
    /// Raised for every event the feed functions take in, in arrival order,
    /// so that a battle can be recorded and played again.
    Signal<const Event&> fed;
    /// While muted, the feed functions drop what devices and scripts send;
    /// replay() still applies events. A replayed battle hears only its recording.
    void setMuted(bool muted) { muted_ = muted; }
    /// Applies `event` as its feed function would, muted or not.
    void replay(const Event& event);
    /// The keys held now, in no particular order.
    std::vector<std::string> heldKeys() const { return {held_.begin(), held_.end()}; }

    /// Called by the engine after each step: this frame's presses, releases,
    /// pointer events and text edits are gone; held keys stay held.
    void endFrame();

  private:
    // Looks names up without making a string of them.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using KeySet = std::unordered_set<std::string, NameHash, std::equal_to<>>;
    void feed(const Event& event);
    void apply(const Event& event);

    KeySet held_, pressed_, released_;
    bool muted_ = false;
    bool keysTaken_ = false;
    std::unordered_map<std::string, std::string> bindings_;  // key -> action
    std::vector<PointerEvent> pointerEvents_;
    Vec2 pointer_;
    std::vector<TextEdit> edits_;
};

}  // namespace engine
