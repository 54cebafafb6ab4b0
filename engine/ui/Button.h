#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A pressable widget: a press that starts and ends over it raises onClick,
/// while it is interactable, active and enabled.
class Button : public Selectable {
  public:
    Signal<> onClick;

    /// Clicks it as the player would (the console's "press"); false, and
    /// nothing happens, when it is hidden or not interactable.
    bool press();

  protected:
    std::unique_ptr<Component> clone() const override { return std::make_unique<Button>(*this); }
    void clicked() override { onClick(); }
};

}  // namespace engine
