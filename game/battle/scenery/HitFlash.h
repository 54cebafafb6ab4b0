#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace game {

/// The white flash of an enemy struck: while its object's hit state plays
/// (the animator on the enemy's root plays "enemyHit" at each blow that
/// does not kill), the rig on the same object is drawn once more over
/// itself in white, fading as the state runs out. Sits on the enemy's art.
class HitFlash : public engine::Renderer {
  public:
    static constexpr const char* stateName = "enemyHit";
    /// The hit state's length: how long a flash lasts.
    static constexpr float seconds = 0.15f;
    /// How white the flash starts (0..255).
    static constexpr float strength = 230;

    /// The flash's whiteness now: 0 when no blow is showing.
    float whiteness() const;

    void draw(engine::RenderFrame& frame) const override;

  protected:
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<HitFlash>(*this); }
};

}  // namespace game
