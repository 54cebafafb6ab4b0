#pragma once

#include "engine/core/Math.h"

namespace engine {

/// What the pointer did, in canvas pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;          // since the previous event of this press
    Vec2 pressPosition;  // where the press began
};

/// Implemented by components that react to the pointer. UiInput finds the
/// topmost widget under the pointer and hands each event to the nearest
/// component at or above it that takes that kind of event; a widget hit
/// with no such component above it still blocks the widgets below.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;

    virtual bool takesPress() const { return false; }
    virtual void pointerEnter() {}
    virtual void pointerExit() {}
    virtual void pointerDown(const PointerEvent&) {}
    /// The press ended; `click` when it ended over this handler's object
    /// and no drag took it over.
    virtual void pointerUp(const PointerEvent&, bool click) { (void)click; }

    virtual bool takesDrag() const { return false; }
    virtual void drag(const PointerEvent&) {}
    virtual void endDrag(const PointerEvent&) {}

    virtual bool takesScroll() const { return false; }
    /// Wheel notches, positive away from the user (scroll up).
    virtual void scroll(float notches) { (void)notches; }
};

}  // namespace engine
