/*
 * Turns key, pointer and text events into state that game code polls during a frame. Live input
 * goes through feed(), which drops it while muted, and replay() skips that check; both end in
 * apply(), the one place that changes key and pointer state. Action queries then scan the bindings
 * against the key sets until endFrame() empties the per-frame records.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::setKey(const std::string& name, bool down) {
    feed({down ? Event::Kind::KeyDown : Event::Kind::KeyUp, name});
}

void Input::repeatKey(const std::string& name) {
    feed({Event::Kind::KeyRepeat, name});
}

void Input::pushPointer(PointerEvent event) {
    feed({Event::Kind::Pointer, {}, event});
}

void Input::pushText(const std::string& text) {
    feed({Event::Kind::Text, text});
}

void Input::replay(const Event& event) {
    apply(event);
}

void Input::feed(const Event& event) {
    if (!muted_) apply(event);
}

void Input::apply(const Event& event) {
    // Listeners run before the state changes, and also hear events ignored below, such as a second
    // KeyDown.
    fed(event);
    switch (event.kind) {
        case Event::Kind::KeyDown:
            if (!held_.insert(event.text).second) return;
            pressed_.insert(event.text);
            // The key is already in held_, so pressing Left Ctrl itself records a stroke with ctrl
            // true.
            edits_.push_back({{}, event.text, ctrlHeld()});
            return;
        case Event::Kind::KeyUp:
            // A tap within one frame leaves the key in both pressed_ and released_.
            if (held_.erase(event.text)) released_.insert(event.text);
            return;
        case Event::Kind::KeyRepeat:
            if (keyHeld(event.text)) edits_.push_back({{}, event.text, ctrlHeld()});
            return;
        case Event::Kind::Pointer:
            pointerEvents_.push_back(event.pointer);
            if (event.pointer.kind != PointerEvent::Kind::Wheel) pointer_ = event.pointer.position;
            return;
        case Event::Kind::Text:
            edits_.push_back({event.text, {}, false});
            return;
    }
}

// Most frames hold, press or release no key: nothing to look through.
bool Input::actionHeld(const std::string& action) const {
    if (held_.empty()) return false;
    for (const auto& [key, bound] : bindings_)
        if (bound == action && keyHeld(key)) return true;
    return false;
}

bool Input::actionPressed(const std::string& action) const {
    if (pressed_.empty()) return false;
    for (const auto& [key, bound] : bindings_)
        if (bound == action && keyPressed(key)) return true;
    return false;
}

bool Input::actionReleased(const std::string& action) const {
    if (released_.empty()) return false;
    // One bound key going up is enough, even while another key for the action stays held.
    for (const auto& [key, bound] : bindings_)
        if (bound == action && keyReleased(key)) return true;
    return false;
}

void Input::endFrame() {
    pressed_.clear();
    released_.clear();
    pointerEvents_.clear();
    edits_.clear();
}

}  // namespace engine
