/*
 * Tracks hover and press from pointer events and writes the matching colour to the target
 * graphic's tint. Each event updates the flags first and then calls refreshLook(), which derives
 * the state from them and from `interactable`. It assigns the tint outright, so a tint set
 * elsewhere on that graphic is overwritten.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

// targetGraphic is not copied, so onCreate finds the graphic on the copy's own object instead of
// sharing the original's. Hover and press start out false.
Selectable::Selectable(const Selectable& other)
    : Component(other), PointerHandler(other), interactable(other.interactable), colors(other.colors) {}

void Selectable::onCreate() {
    if (!targetGraphic) targetGraphic = gameObject().getComponent<Graphic>();
    refreshLook();
}

void Selectable::onDisable() {
    // Clearing pressed_ also means that a release arriving later does not count as a click.
    hovered_ = pressed_ = false;
    refreshLook();
}

Selectable::State Selectable::state() const {
    // The order sets the priority: Disabled hides a press, and a press hides hover.
    if (!interactable) return State::Disabled;
    if (pressed_) return State::Pressed;
    return hovered_ ? State::Highlighted : State::Normal;
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic);
}

void Selectable::refreshLook() {
    if (!targetGraphic) return;
    switch (state()) {
        case State::Normal:
            targetGraphic->tint = colors.normal;
            break;
        case State::Highlighted:
            targetGraphic->tint = colors.highlighted;
            break;
        case State::Pressed:
            targetGraphic->tint = colors.pressed;
            break;
        case State::Disabled:
            targetGraphic->tint = colors.disabled;
            break;
    }
}

void Selectable::pointerEnter() {
    hovered_ = true;
    refreshLook();
}

void Selectable::pointerExit() {
    hovered_ = false;
    refreshLook();
}

void Selectable::pointerDown(const PointerEvent&) {
    pressed_ = usable();
    refreshLook();
}

void Selectable::pointerUp(const PointerEvent&, bool click) {
    // The press is cleared and the look refreshed before clicked() runs, so a handler sees the
    // widget released. usable() is asked again because it may have changed since the press.
    bool wasPressed = pressed_;
    pressed_ = false;
    refreshLook();
    if (click && wasPressed && usable()) clicked();
}

}  // namespace engine
