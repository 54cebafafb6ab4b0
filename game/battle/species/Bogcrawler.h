#pragma once

#include "game/battle/species/SpeciesEnemy.h"

namespace game {

/// A swamp crawler that attacks in its window and spits its skill from up
/// to 6 units away.
class Bogcrawler : public SpeciesEnemy {
  public:
    Bogcrawler() = default;
    Bogcrawler(const Bogcrawler&) = default;

    engine::ClipPtr _audioSkill;

    void control() override;
    void skill() override;

  protected:
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<Bogcrawler>(*this); }
};

}  // namespace game
