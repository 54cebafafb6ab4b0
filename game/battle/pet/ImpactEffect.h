#pragma once

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// A one-shot burst that removes itself: once the burst's animation and
/// every animation below it have finished, its object is destroyed.
/// `ps` is the burst's own animation, taken from its object when it starts;
/// a looping animation never finishes.
class ImpactEffect : public engine::Cloneable<ImpactEffect> {
  public:
    engine::SkeletonAnimation* ps = nullptr;

  protected:
    void onStart() override;
    void onUpdate(float dt) override;

  private:
    bool alive(const engine::GameObject& object) const;
};

}  // namespace game
