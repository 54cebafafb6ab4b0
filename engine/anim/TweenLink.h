#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Added by Tween to an object it moves, so that destroying the object ends
/// its tweens before the object's memory goes. Holds no state; game code
/// never adds or uses it.
class TweenLink : public Cloneable<TweenLink> {
  protected:
    void onDestroy() override;
};

}  // namespace engine
