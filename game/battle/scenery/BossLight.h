#pragma once

#include "engine/render/Renderer.h"

namespace game {

/// The light of a boss fight: when the boss enters, the place darkens
/// into the boss's colour over a second and a half and stays so. Lies over
/// the backdrop, under the fighters.
class BossLight : public engine::Renderer {
  public:
    /// The colour at full strength (its alpha is how much it covers).
    engine::Color color{80, 8, 48, 144};
    static constexpr float fadeSeconds = 1.5f;

    /// The boss has entered: the light starts to change.
    void bossEnters();
    /// 0 before the boss enters, rising to 1.
    float strength() const { return strength_; }

    void draw(engine::RenderFrame& frame) const override;

  protected:
    void onCreate() override;
    void onUpdate(float dt) override;

  private:
    float strength_ = 0;
};

}  // namespace game
