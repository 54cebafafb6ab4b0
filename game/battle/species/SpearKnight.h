#pragma once

#include "game/battle/species/SpeciesEnemy.h"

namespace game {

/// A knight with three attacks in its window (a thrust, a spinning charge
/// through the hero and a lightning strike) and a spear skill from further
/// away. The attacks leave `canGetHit` as it was, so a blow during them
/// still staggers the knight.
class SpearKnight : public SpeciesEnemy {
  public:
    static constexpr const char* boxRotationName = "BoxRotation";

    SpearKnight() = default;
    SpearKnight(const SpearKnight&) = default;

    /// The last draw of control().
    int rdA = 0;
    /// The thrust's box (the attack box) and the charge's box; bound when created.
    engine::GameObject* boxNormal = nullptr;
    engine::GameObject* boxRotation = nullptr;
    engine::ClipPtr _audioRotation, _audioLighting, _audioSkill;

    void control() override;
    void skill() override;

    void attack1();
    /// Charges 4 units past the hero in 1 s, then turns about.
    void attack2();
    void attack3();

  protected:
    void onCreate() override;
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<SpearKnight>(*this); }

  private:
    /// Makes `box` the one the clip events "box_enable"/"box_disable" switch.
    void useBox(engine::GameObject* box);
    engine::Routine turnAbout(float delay);
};

}  // namespace game
