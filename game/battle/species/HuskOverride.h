#pragma once

#include "game/battle/species/SpeciesEnemy.h"

namespace game {

/// A husk that follows every ordinary attack with a homing shard (its
/// HuskSkill child), launched half a second into the swing.
class HuskOverride : public SpeciesEnemy {
  public:
    static constexpr const char* skillName = "HuskSkill";

    HuskOverride() = default;
    HuskOverride(const HuskOverride&) = default;

    /// The shard's object; bound by name when created.
    engine::GameObject* objSkill = nullptr;

    void attack() override;

  protected:
    void onCreate() override;
    /// A husk taken back from the pool comes without the shard it may have
    /// had in flight when it fell.
    void onEnable() override;
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<HuskOverride>(*this);
    }

  private:
    engine::Routine launchSkill();
};

}  // namespace game
