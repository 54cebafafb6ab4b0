#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/DataModel.h"
#include "game/skills/SkillSave.h"

namespace game {

class SkillDefine;

/// The player's skills: one saved record per catalogue skill (the codes
/// come with the designer file), stored under "SkillData".
class SkillData : public StateModel<SkillData> {
  public:
    std::vector<SkillSave> skillSaves;
    /// Raised after a skill level is bought and saved, with the currency
    /// paid (0 gold, else rubies): the pay sound and the skill dot follow it.
    engine::Signal<int> onUpgrade;

    /// `catalogue`: the skills' damage, cooldowns and effects by level.
    explicit SkillData(const SkillDefine& catalogue) : catalogue_(catalogue) {}

    /// "NORMAL-ATK" learned at level 1, "TORNADO" open to learn, every other
    /// skill closed. Does not save.
    void initFirstTime() override;
    std::string storageKey() const override { return "SkillData"; }

    /// The first record with `code`, or nullptr.
    SkillSave* getASkill(const std::string& code);
    const SkillSave* getASkill(const std::string& code) const;
    bool isLearedSkill(const std::string& code) const;
    /// The active skill's damage at its saved level; 0 when not learned.
    int getDamageAskill(const std::string& code) const;
    /// The active skill's cooldown in seconds at its saved level; 0 when
    /// not learned.
    int getCoolDownAskill(const std::string& code) const;
    /// The passive skill's effect at its saved level; 0 when not learned.
    int getEffectASkill(const std::string& code) const;
    /// Brings every record's conditions in line with the player and the
    /// tree, then saves: the level condition opens for every skill whose
    /// required level is reached, and every learned skill's successors open
    /// ("NORMAL-ATK" is learned from the start without being bought, so
    /// nothing else would open its successors). Run at start-up and on each
    /// level-up, so a skill can be learned the moment its rules allow it,
    /// whichever screen is open.
    void refreshConditions();

    /// Every record of a known skill, once, at level 0..10 with three
    /// conditions of 0 or 1.
    std::string problem(const GameAssets& content) const override;

    template <class F>
    void fields(F& f) {
        f("skillSaves", skillSaves);
    }

  private:
    const SkillDefine& catalogue_;

    int savedLevel(const std::string& code) const;
};

}  // namespace game
