#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/UiInput.h"

namespace engine {

/// Routes the frame's pointer events, typed text and editing keys from the
/// engine's Input to the widgets of the loaded scenes. Lives in the
/// persistent scene, which updates first, so a click is handled before the
/// active scene's own updates of that frame.
class UiInputPump : public Component {
  public:
    UiInput* ui() const { return ui_.get(); }

  protected:
    void onCreate() override;
    void onUpdate(float dt) override;

  private:
    std::unique_ptr<UiInput> ui_;
};

}  // namespace engine
