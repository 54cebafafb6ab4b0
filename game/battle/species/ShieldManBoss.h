#pragma once

#include "engine/core/Math.h"
#include "game/battle/species/SpeciesEnemy.h"

namespace game {

/// A shield-bearing boss that rushes 5 units at the hero behind its shield.
/// The rush's box (a ShieldManBox) deals a third of its attack and knocks
/// the hero back.
class ShieldManBoss : public SpeciesEnemy {
  public:
    ShieldManBoss() = default;
    ShieldManBoss(const ShieldManBoss&) = default;

    /// The rush's box: the skill box the clip events switch, bound when created.
    engine::GameObject* boxSkill = nullptr;
    engine::ClipPtr _audioSkill;
    /// Where the running rush ends.
    engine::Vec3 pos;
    /// The last draw in the window.
    int rdSkill = 0;

    void control() override;
    void skill() override;
    void die() override;

  protected:
    void onCreate() override;
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<ShieldManBoss>(*this);
    }
};

}  // namespace game
