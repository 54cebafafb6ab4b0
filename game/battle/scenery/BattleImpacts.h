#pragma once

#include <array>

#include "engine/render/Renderer.h"

namespace game {

/// The short pictures a blow leaves in the world: a spark where it landed,
/// the burst of an enemy's death and the dust where a body falls. Each is
/// stamped with the game time it starts and drawn from that stamp alone,
/// so a headless battle pays only for the stamp. The newest impacts take
/// the place of the oldest when more are alive than it holds.
class BattleImpacts : public engine::Renderer {
  public:
    enum class Kind { Spark, Burst, Dust };
    struct Impact {
        Kind kind = Kind::Spark;
        engine::Vec2 at;
        double start = -1e9;  // game time it starts
    };
    static constexpr int capacity = 24;
    static constexpr float sparkSeconds = 0.18f, burstSeconds = 0.5f, dustSeconds = 0.45f;

    /// A spark at the point of contact of a blow.
    void spark(engine::Vec2 at) { add(Kind::Spark, at, 0); }
    /// An enemy's death burst at its body's middle.
    void burst(engine::Vec2 at) { add(Kind::Burst, at, 0); }
    /// Dust rising where a body lands, `delay` seconds from now.
    void dust(engine::Vec2 at, float delay) { add(Kind::Dust, at, delay); }

    /// The impacts of `kind` showing at the present game time.
    int showing(Kind kind) const;

    void draw(engine::RenderFrame& frame) const override;

  private:
    void add(Kind kind, engine::Vec2 at, float delay);
    static float seconds(Kind kind);

    std::array<Impact, capacity> impacts_{};
    int next_ = 0;
};

}  // namespace game
