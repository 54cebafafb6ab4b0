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
    /// Brings every record's conditions in line with the player's level and
    /// the tree, then saves: the level condition opens for every skill whose
    /// required level is reached, and every learned skill's successors open
    /// ("NORMAL-ATK" is learned from the start without being bought, so
    /// nothing else would open its successors). Run at start-up and on each
    /// level-up, so a skill can be learned the moment its rules allow it,
    /// whichever screen is open.
    void refreshConditions(int playerLevel);
    /// Opens the level condition of every skill whose required level
    /// `playerLevel` reaches (SkillSave::calCondition). Does not save.
    void openLevelConditions(int playerLevel);
    /// When `save` is learned: opens condition [0] of every successor. Does
    /// not save.
    void unlockNextSkill(const SkillSave& save);
    /// The price of the next level of `save`: type 0 in gold, any other in
    /// rubies; -1 for a skill without a catalogue entry.
    int nextCost(const SkillSave& save, int type) const;
    /// Raises `save` by one level (its skill has a catalogue entry).
    /// Learning (0 -> 1) opens the successors and closes condition [2] of
    /// every skill of its group. Saves.
    void raiseLevel(SkillSave& save);
    /// The skills' catalogue.
    const SkillDefine& catalogue() const { return catalogue_; }

    /// Every record of a known skill, once, at level 0..10 with three
    /// conditions of 0 or 1.
    std::string problem(const GameAssets& content) const override;

    template <class F>
    void fields(F& f) {
        f("skillSaves", skillSaves);
    }

  protected:
    bool addMissingRows(const std::string& shipped) override;

  private:
    const SkillDefine& catalogue_;

    int savedLevel(const std::string& code) const;
};

}  // namespace game
