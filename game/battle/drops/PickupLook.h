#pragma once

#include <memory>

#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

namespace game {

/// The world-space picture of a pickup or a glow: a filled regular polygon
/// (a star when `inner` is below 1) with an outline ring, centred on its
/// object and scaled by the object's scale. Switched on and off like a
/// sprite renderer (setEnabled).
class PickupLook : public engine::Renderer {
  public:
    PickupLook() = default;
    PickupLook(const PickupLook&) = default;

    engine::Color fill{255, 210, 60, 255};
    engine::Color outline{120, 80, 10, 255};
    /// World units from the centre to a corner.
    float radius = 0.2f;
    int corners = 12;
    /// Inner corners at this share of `radius` (1: a plain polygon).
    float inner = 1;

    void draw(engine::RenderFrame& frame) const override;

  protected:
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<PickupLook>(*this); }
};

}  // namespace game
