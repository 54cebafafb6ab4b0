#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A pressable widget: a press that starts and ends over it raises onClick,
/// while it is interactable, active and enabled.
class Button : public Selectable {
  public:
    Signal<> onClick;

    /// Adds a click listener that lasts as long as the button: for the
    /// screen that builds the button and what outlives it (the screen's
    /// component, the button's parents). Returns the button.
    Button& whenClicked(std::function<void()> listener) {
        listen(onClick, std::move(listener));
        return *this;
    }

    /// Clicks it as the player would (the console's "press"); false, and
    /// nothing happens, when it is hidden or not interactable.
    bool press();

  protected:
    std::unique_ptr<Component> clone() const override { return std::make_unique<Button>(*this); }
    void clicked() override { onClick(); }
};

}  // namespace engine
