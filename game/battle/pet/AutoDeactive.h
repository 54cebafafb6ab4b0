#pragma once

#include "engine/core/Component.h"

namespace game {

/// Switches its effect object off from an event of the object's frame
/// animation: the event "deactive" calls deactive(). The event is bound
/// when the component starts, to the FrameAnimator on the same object.
class AutoDeactive : public engine::Cloneable<AutoDeactive> {
  public:
    static constexpr const char* eventName = "deactive";

    void deactive();

  protected:
    void onStart() override;
};

}  // namespace game
