#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace game {

/// A flat coloured rectangle in the world (ground, doors, the start box's
/// glow): `size` world units, centred on the object.
class ArenaShape : public engine::Renderer {
  public:
    engine::Vec2 size{1, 1};
    engine::Color color;

    void draw(engine::RenderFrame& frame) const override;
};

}  // namespace game
