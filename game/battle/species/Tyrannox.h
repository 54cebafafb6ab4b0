#pragma once

#include <string>

#include "game/battle/species/SpeciesEnemy.h"

namespace game {

/// A heavy boss that blasts from where it stands when the hero keeps away
/// and dashes past the hero to strike when it is close. Its skills hit for
/// 80 % of its scaled attack; the ordinary attack restores the full value.
/// Draws in front of the hero only while a skill plays.
class Tyrannox : public SpeciesEnemy {
  public:
    Tyrannox() = default;
    Tyrannox(const Tyrannox&) = default;

    /// The last draw of control().
    int rdSkill = 0;
    /// The art's renderer, bound with the art.
    engine::Renderer* _meshRenderer = nullptr;
    engine::ClipPtr hit1, audioSkill_1, audioSkill_2;

    void control() override;
    void attack() override;
    void skill() override;
    void updatePosition() override;
    void hit(int _damage) override;

    /// Blast from where it stands; the camera shakes 0.8 s later.
    void skill_1();
    /// Dash to 1..2 units beside the hero, then strike.
    void skill_2();
    /// Waits `timeDelay`, faces the hero and plays `nameAnimation`.
    engine::Routine playAnimation(float timeDelay, std::string nameAnimation, bool loop);

  protected:
    void onCreate() override;
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<Tyrannox>(*this); }

  private:
    int skillDamage() const;
};

}  // namespace game
