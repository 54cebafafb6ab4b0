#pragma once

#include "game/battle/species/SpeciesEnemy.h"

namespace game {

/// A marsh creature that steps in front of the hero when it attacks and
/// falls behind when it is hit.
class Murkel : public SpeciesEnemy {
  public:
    Murkel() = default;
    Murkel(const Murkel&) = default;

    engine::Renderer* _mesh = nullptr;

    void attack() override;
    void hit(int _damage) override;

  protected:
    void onCreate() override;
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<Murkel>(*this); }
};

}  // namespace game
