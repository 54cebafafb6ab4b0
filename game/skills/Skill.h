#pragma once

#include <string>
#include <vector>

namespace game {

/// One skill of the catalogue. Levels run 0 (not learned) to 10; the value
/// arrays of the subclasses have one entry per level (eleven), the cost
/// strings one entry per step from level n to n + 1 (ten).
class Skill {
  public:
    static constexpr int maxLevel = 10;

    virtual ~Skill() = default;

    std::string name;
    std::string code;
    std::string icon;  // sprite path
    std::string des;
    int goldUp = 0;  // designer field, no effect
    int rubyUp = 0;  // designer field, no effect
    /// Level detail template; every "#VALUE" is replaced by the level's value.
    std::string detailSkill;
    /// Required player level, zero-based like PlayerData.level.
    int levelReq = 0;
    std::string skillReq;  // designer field, no effect
    /// The other skills of this skill's choice group (not itself): learning
    /// this skill closes them for good.
    std::vector<std::string> inGroupSkills;
    /// The skills that learning this one opens.
    std::vector<std::string> nextSkill;
    /// Ten costs separated by ",": entry n is the price of level n -> n + 1.
    std::string goldUpgrades;
    std::string rubyUpgrades;

    /// Price of the next level, -1 at level 10 (or for a level outside 0..9).
    int getGoldNextLevel(int curLevel) const;
    int getRubyNextLevel(int curLevel) const;
    /// detailSkill with every "#VALUE" replaced by the coloured level value.
    virtual std::string getDetailSkill(int level) const = 0;

    /// The entries of a cost string when it holds exactly ten integers.
    static bool parseCosts(const std::string& costs, std::vector<int>& out);

  protected:
    Skill() = default;
    Skill(const Skill&) = default;
    Skill& operator=(const Skill&) = default;

    /// detailSkill with "#VALUE" replaced by `value`.
    std::string fillDetail(const std::string& value) const;
    /// Entry `level` of a per-level array, 0 outside it.
    static int valueAt(const std::vector<int>& values, int level);

    template <class F>
    void skillFields(F& f) {
        f("name", name);
        f("code", code);
        f("icon", icon);
        f("des", des);
        f("goldUp", goldUp);
        f("rubyUp", rubyUp);
        f("detailSkill", detailSkill);
        f("levelReq", levelReq);
        f("skillReq", skillReq);
        f("inGroupSkills", inGroupSkills);
        f("nextSkill", nextSkill);
        f("goldUpgrades", goldUpgrades);
        f("rubyUpgrades", rubyUpgrades);
    }
};

}  // namespace game
