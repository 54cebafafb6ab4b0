#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class LimitScrollSkill;

/// The arrows at the skill tree's edges that tell more of the tree lies
/// beyond: each shows while the content can still slide towards it.
class SlideArrows : public engine::Component {
  public:
    const LimitScrollSkill* limit = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;

  protected:
    void onUpdate(float dt) override;
};

}  // namespace game
