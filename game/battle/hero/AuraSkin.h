#pragma once

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// The AURA glow on the hero's art: while its object is shown the art wears
/// the rig's "AURA" skin, and the base look when it is hidden again.
class AuraSkin : public engine::Component {
  public:
    /// The hero's art (owned by the scene); may be null.
    engine::SkeletonAnimation* art = nullptr;

  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
