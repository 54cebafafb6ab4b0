#pragma once

#include <string>
#include <vector>

namespace game {

class Skill;

/// The saved state of one skill, kept inside SkillData. Its operations read
/// the catalogue and the player through the data root.
class SkillSave {
  public:
    /// The three unlock conditions, each 0 or 1.
    enum Condition { PREDECESSOR = 0, PLAYER_LEVEL = 1, LINE_OPEN = 2 };

    std::string code;
    /// 0 not learned, 1..10 learned.
    int level = 0;
    /// [0] a predecessor is learned, [1] the player reached levelReq,
    /// [2] the skill's line is still open.
    std::vector<int> conditions{0, 0, 1};

    /// Opens the level condition once the player reaches levelReq; never
    /// closes it again. Does not save.
    void calCondition();
    bool canUpgrade() const;
    bool canUpgradeGold() const;
    bool canUpgradeRuby() const;
    /// Buys the next level: type 0 with gold, any other type with rubies.
    /// Does nothing while the menu tutorial runs, while a condition is
    /// closed or at level 10. Throws GameError "NOT_ENOUGHT_GOLD" /
    /// "NOT_ENOUGHT_RUBY" before changing anything. Learning (0 -> 1) opens
    /// the successors and closes the group. Saves SkillData, recomputes the
    /// player's stats and counts "UP-SKILL".
    void upgrade(int type);
    /// When learned: opens condition [0] of every successor. Does not save.
    void unlockNextSkill();
    /// Closes condition [2] of every skill listed in skill.inGroupSkills.
    /// Does not save.
    void lockSkillInGroup(const Skill& skill);
    /// "Lv.N/10".
    std::string getLevelString() const;

    template <class F>
    void fields(F& f) {
        f("code", code);
        f("level", level);
        f("conditions", conditions);
    }

  private:
    const Skill* define() const;
    int nextCost(int type) const;
    void setCondition(Condition which, int value);
};

}  // namespace game
