#pragma once

#include "game/battle/species/SpeciesEnemy.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// An ice boss with four attacks: a plain punch, an exploding punch, a
/// laser that lands on the hero and a ring of frost around itself. Every
/// variant multiplies the scaled attack kept by the spawn reset.
///
/// Every third attack in the window is explosive. The explosive attacks
/// widen the attack box and nothing narrows it again, so the plain punches
/// after one keep the wide box.
class Glacior : public SpeciesEnemy {
  public:
    static constexpr const char* circleBoxName = "BoxSkillCircle";

    Glacior() = default;
    Glacior(const Glacior&) = default;

    /// Attacks in the window since the last explosive one.
    int count = 0;
    /// The last draw between the explosive attacks.
    int rdAction = 0;
    engine::Renderer* mesh = nullptr;
    /// The frost ring's hurting box; bound by name when created.
    engine::GameObject* boxSkillCircle = nullptr;
    /// The collider of the attack box; bound when created.
    engine::BoxCollider* box = nullptr;
    engine::ClipPtr audioExplosive, audioLaser, audioCircle, hit1, hit2;

    void control() override;
    void attack() override;
    void hit(int _damage) override;

    void punchBase();
    void punchExplosive();
    void skillExplosive();
    void skillCircle();

  protected:
    void onCreate() override;
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<Glacior>(*this); }

  private:
    engine::Routine circleRoutine();
};

}  // namespace game
