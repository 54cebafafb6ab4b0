#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// An effect with a skeletal animation: plays the one clip `animName` and
/// switches its object off when the clip raises "effect_done". Each time the
/// effect is shown it plays the clip once from its start, so a burst that is
/// shown again bursts again.
/// On the effect's object, beside its SkeletonAnimation.
class ArmatureAnimChoose : public engine::Cloneable<ArmatureAnimChoose> {
  public:
    static constexpr const char* eventEffectDone = "effect_done";

    std::string animName;
    engine::SkeletonAnimation* skeleton = nullptr;

    /// Plays `animName` on track 0 with the loop flag.
    void playAnimation(bool isLoop);
    void onEvent(const std::string& name);

  protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
};

}  // namespace game
