#pragma once

#include "engine/core/Component.h"

namespace engine {
class FrameAnimator;
}

namespace game {

/// Helper of small frame-animated effect objects (hit sparks and the like):
/// its operations are registered as the animator's events "disableObj" and
/// "disableAnimator", so a state's last frame can hide its object.
class AnimationsControl : public engine::Cloneable<AnimationsControl> {
  public:
    /// Take the object's frame animator when started.
    bool getComponentAnimator = true;
    engine::FrameAnimator* animator = nullptr;

    void disableObj();
    void disableAnimator();

  protected:
    void onStart() override;
};

}  // namespace game
