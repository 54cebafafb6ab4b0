#pragma once

#include "game/battle/enemies/Enemies.h"

namespace game {

/// A shield bearer that fights exactly as the base enemy does; a class of
/// its own so that the kind can be told apart in the scene.
class ShieldMan : public Enemies {
  public:
    ShieldMan() = default;
    ShieldMan(const ShieldMan&) = default;

  protected:
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<ShieldMan>(*this); }
};

}  // namespace game
