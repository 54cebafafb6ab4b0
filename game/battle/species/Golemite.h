#pragma once

#include "game/battle/species/SpeciesEnemy.h"

namespace game {

/// A stone golem whose attack is a punch or a ground slam with equal
/// chance; its hits ring with an impact sound.
class Golemite : public SpeciesEnemy {
  public:
    Golemite() = default;
    Golemite(const Golemite&) = default;

    /// The last draw of attack(): 1 slam, 0 punch.
    int rdAction = 0;
    engine::ClipPtr audioSkill, audioImpact;

    void attack() override;
    void hit(int _damage) override;

  protected:
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<Golemite>(*this); }
};

}  // namespace game
