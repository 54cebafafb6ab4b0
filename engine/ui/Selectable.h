#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;
class Image;

/// The look of a selectable widget in each state, multiplied into its
/// target graphic's tint.
struct ColorBlock {
    Color normal{255, 255, 255, 255};
    Color highlighted{245, 245, 245, 255};
    Color pressed{200, 200, 200, 255};
    Color disabled{200, 200, 200, 128};
};

/// Base of the widgets the player operates (buttons, sliders, input fields).
/// Not interactable, it ignores the pointer but still blocks what is below.
/// The state look is applied to `targetGraphic` (the Graphic on the same
/// object unless set) at each change of state and each frame.
class Selectable : public Component, public PointerHandler {
  public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;

    State state() const;
    /// The target graphic as an Image, or nullptr.
    Image* image() const;

    bool takesPress() const override { return true; }
    void pointerEnter() override;
    void pointerExit() override;
    void pointerDown(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool click) override;

  protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    void onCreate() override;
    void onUpdate(float) override { refreshLook(); }
    void onDisable() override;
    /// A completed click while interactable.
    virtual void clicked() {}
    void refreshLook();
    bool usable() const { return interactable && isActiveAndEnabled(); }

  private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
