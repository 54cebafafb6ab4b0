#pragma once

#include "engine/core/Component.h"

namespace game {

/// Floats a widget gently up and down about where it was placed (the level
/// map's marker over the level to play next), in unscaled time so it moves
/// while a popup holds the game's time.
class Bobbing : public engine::Component {
  public:
    float height = 6;      // canvas pixels above and below its place
    float seconds = 1.4f;  // one rise and fall

  protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float dt) override;

  private:
    float restY_ = 0;
};

}  // namespace game
