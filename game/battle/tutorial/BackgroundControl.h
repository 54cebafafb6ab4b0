#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

/// Switches on the backgrounds of the selected chapter when the scene loads
/// (chapter 1 when none is selected).
class BackgroundControl : public engine::Component {
  public:
    std::vector<engine::GameObject*> bg1;  // chapter 1 backgrounds
    std::vector<engine::GameObject*> bg2;  // chapter 2 backgrounds

    /// Draws the layered backgrounds of both chapters under `parent` (sky
    /// gradient, far layer, near ground), all switched off, and returns the
    /// control that picks one; `farLayer` receives the far layer's object
    /// (the one the camera moves at half speed). Width in world units.
    static BackgroundControl& build(engine::GameObject& parent, float width, engine::GameObject*& farLayer);

  protected:
    void onCreate() override;
};

}  // namespace game
