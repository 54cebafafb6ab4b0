#pragma once

#include "engine/render/Renderer.h"
#include "game/art/SceneryLook.h"

namespace game {

/// The clouds that drift across a place's sky: drawn where the time has
/// carried them, so they cost nothing while nothing draws (headless).
/// Sits on the sky layer and drifts with it.
class DriftingClouds : public engine::Renderer {
  public:
    SceneryLook look;
    float left = 0, right = 40;  // the sky layer's span the clouds wrap within

    void draw(engine::RenderFrame& frame) const override;
};

/// A few slow motes in the air of a place, in front of the fighters:
/// leaves in the valley, snow on the pass. They fill the camera's view
/// wherever it looks and move with the game's time only when drawn.
class AmbientMotes : public engine::Renderer {
  public:
    SceneryLook look;
    int count = 26;

    void draw(engine::RenderFrame& frame) const override;
};

}  // namespace game
