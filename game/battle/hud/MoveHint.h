#pragma once

#include "engine/core/Component.h"

namespace game {

class GameManager;

/// The tutorial battle's "Drag to move!" hint: it stands while the hero
/// has not moved since the hint appeared and hides for good once the hero
/// walked, whether by the joystick, the arrow keys or the pad.
class MoveHint : public engine::Component {
  public:
    explicit MoveHint(const GameManager& battle) : battle_(battle) {}

    /// How far the hero walks, in world units, before the hint has done its work.
    static constexpr float moved = 0.25f;

  protected:
    void onEnable() override;
    void onUpdate(float dt) override;

  private:
    float heroX() const;

    const GameManager& battle_;
    float startX_ = 0;
};

}  // namespace game
