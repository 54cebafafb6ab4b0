#pragma once

#include <string>
#include <vector>

namespace game {

class Skill;

/// The saved state of one skill, kept inside SkillData. The tree's rules
/// that read other records are SkillData's; buying a level is the
/// economy's (SkillUpgrade).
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

    /// Opens the level condition once `playerLevel` reaches the levelReq of
    /// `skill`, this record's catalogue entry; never closes it again. Does
    /// not save.
    void calCondition(const Skill& skill, int playerLevel);
    bool canUpgrade() const;
    /// Sets one condition; a stored record with a short array is left alone
    /// rather than overrun.
    void setCondition(Condition which, int value);
    /// "Lv.N/10".
    std::string getLevelString() const;

    template <class F>
    void fields(F& f) {
        f("code", code);
        f("level", level);
        f("conditions", conditions);
    }
};

}  // namespace game
