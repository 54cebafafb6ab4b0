#pragma once

#include "engine/core/Component.h"

namespace engine {
class FrameAnimator;
}

namespace game {

/// Stops its object's frame animation from one of that animation's own
/// events: the event "disableAnimator" calls disableAnimator(). Takes the
/// FrameAnimator on the same object when it starts.
class AnimationEventObj : public engine::Cloneable<AnimationEventObj> {
  public:
    static constexpr const char* eventName = "disableAnimator";

    engine::FrameAnimator* _animator = nullptr;

    /// Switches the animator off (it keeps its last pose).
    void disableAnimator();

  protected:
    void onStart() override;
};

}  // namespace game
