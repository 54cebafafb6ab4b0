#pragma once

#include "game/battle/species/SpeciesEnemy.h"

namespace game {

/// A boss that mixes its skill and its attack in the window and throws the
/// skill from up to 7 units away.
class ChaosBoss : public SpeciesEnemy {
  public:
    ChaosBoss() = default;
    ChaosBoss(const ChaosBoss&) = default;

    engine::ClipPtr audioSkill;
    /// The last draw in the window.
    int rdSkill = 0;

    void control() override;
    void skill() override;

  protected:
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<ChaosBoss>(*this); }
};

}  // namespace game
