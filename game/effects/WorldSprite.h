#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace game {

/// A sprite standing in the battle field: `size` world units, centred on
/// its object, drawn in `tint`. The slots of the floating sprite-digit
/// numbers; draws nothing without a sprite or while disabled.
class WorldSprite : public engine::Renderer {
  public:
    WorldSprite() { orderInLayer = 20; }
    WorldSprite(const WorldSprite&) = default;

    engine::SpriteRef sprite;
    engine::Vec2 size{0.2f, 0.32f};
    engine::Color tint{255, 255, 255, 255};

    void draw(engine::RenderFrame& frame) const override;

  protected:
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<WorldSprite>(*this); }
};

}  // namespace game
