#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/extras/DontDestroyBehaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Skill;
class SkillData;
class SkillSave;
class SkillSlotUI;
class SkillUpgrade;

/// The skill tree screen, one per menu scene: every skill as a node, the
/// detail area of the selected one with its costs and, when it cannot be
/// learned or upgraded, the reason; the skill-line warning and the
/// not-enough panels. Enabling the object is opening the screen. Every
/// change goes through SkillUpgrade::upgrade; the screen keeps only the
/// selection.
class SkillTreeManager : public SingletonBehaviour<SkillTreeManager> {
  public:
    static constexpr int pipCount = 10;

    /// `upgrade`: the economy's skill purchases, which the buttons pay through.
    explicit SkillTreeManager(SkillUpgrade& upgrade) : upgrade_(upgrade) {}

    // --- scene references (not owned), set by the builder ---
    std::vector<SkillSlotUI*> skillSlotUIs;
    engine::Image* preview = nullptr;
    engine::Text* nameTxt = nullptr;
    engine::Text* levelTxt = nullptr;
    /// Description, level detail and, for an active skill, the cooldown.
    engine::Text* desTxt = nullptr;
    engine::GameObject* goldBtn = nullptr;
    engine::GameObject* rubyBtn = nullptr;
    engine::Text* goldTxt = nullptr;
    engine::Text* rubyTxt = nullptr;
    /// The reason a skill cannot be learned; shown only then.
    engine::Text* lvlReq = nullptr;
    /// Shown for a skill at level 10 instead of the buttons.
    engine::GameObject* maxedTxt = nullptr;
    std::array<engine::GameObject*, pipCount> skillLevelNode{};
    engine::GameObject* notEnoughtRuby = nullptr;
    engine::GameObject* notEnoughtGold = nullptr;
    engine::GameObject* waringSkillLine = nullptr;
    /// The warning's text, naming the skills that learning closes.
    engine::Text* waringTxt = nullptr;

    // --- state ---
    SkillSave* curSkill = nullptr;
    const Skill* sk = nullptr;
    int typeUpgrade = 0;  // 0 gold, 1 rubies

    /// Opens the level condition of every skill whose required level is
    /// reached, saves the skills, then initialises every node.
    void init();
    /// Refreshes every node and re-selects the current record.
    void setUI();
    /// Selects `record`: its picture, name, level, description, costs and
    /// either the upgrade buttons or the first failing condition's reason.
    void onClick(SkillSave& record);
    /// An upgrade button (0 gold, 1 rubies): learning the first skill of a
    /// choice group asks for confirmation first; anything else upgrades.
    void callUpgardeSkill(int type);
    /// Upgrades the selection with the chosen payment (also the warning's
    /// confirmation); a refused payment opens its panel and changes nothing.
    void upgradeSkill();
    /// Shows pip i exactly when i < level.
    void setSkillNode(int level);

    /// The node showing `code`, or nullptr.
    SkillSlotUI* slot(const std::string& code) const;

  protected:
    /// Follows the skill upgrades with the pay sound while it lives.
    void onCreate() override;
    void onEnable() override;

  private:
    SkillUpgrade& upgrade_;
    SkillData* skills_ = nullptr;

    void showCosts();
    void showRequirement();
    void openWarning();
};

}  // namespace game
