#pragma once

#include "engine/core/Component.h"

namespace game {

/// Puts the trail of a flying skill in front of the fighters: when started,
/// the renderer on its object draws at order 12.
class SetOrderLayer : public engine::Cloneable<SetOrderLayer> {
  public:
    static constexpr int trailOrder = 12;

  protected:
    void onStart() override;
};

}  // namespace game
