#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Keeps the skill tree's scroll content within its horizontal bounds and
/// on its row: each frame the content's position becomes (x clamped to
/// minX..maxX, 0). The bounds come from the layout: the content may slide
/// left by as much as it is wider than its viewport, and never right.
class LimitScrollSkill : public engine::Component {
  public:
    engine::RectTransform* content = nullptr;
    float minX = 0;
    float maxX = 0;

  protected:
    void onUpdate(float dt) override;
};

}  // namespace game
