#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace game {

/// A battle button that acts on press and on release (attack held for the
/// combo, jump held for the air spin), unlike a click button.
class HoldButton : public engine::Component, public engine::PointerHandler {
  public:
    std::function<void()> onDown;
    std::function<void()> onUp;

    bool takesPress() const override { return true; }
    void pointerDown(const engine::PointerEvent&) override {
        if (onDown) onDown();
    }
    void pointerUp(const engine::PointerEvent&, bool) override {
        if (onUp) onUp();
    }
};

}  // namespace game
