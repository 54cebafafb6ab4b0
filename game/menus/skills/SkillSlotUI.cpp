/*
 * Draws one skill's node from its saved record and passes taps on to the screen. init must run
 * first, since setUI and onClick use the record and the screen it stores without a check.
 */
#include "game/menus/skills/SkillSlotUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/skills/SkillTreeManager.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillData.h"

namespace game {
namespace {

constexpr const char* basicAttack = "NORMAL-ATK";
const engine::Color lockedTint{77, 77, 77, 255};  // (0.3, 0.3, 0.3, 1)
const engine::Color openTint{255, 255, 255, 255};

}  // namespace

void SkillSlotUI::LineSkillUI::show() {
    light->setActive(true);
}

void SkillSlotUI::LineSkillUI::hide() {
    light->setActive(false);
}

void SkillSlotUI::init(SkillTreeManager& stm) {
    STM = &stm;
    auto& skills = *DataHolder::Instance()->skillData;
    skillSave = skills.getASkill(code);
    // Runs before setUI, so nodes started after this one already draw what it opened.
    if (code == basicAttack) skills.unlockNextSkill(*skillSave);
    setUI();
    // The first time the screen opens, the detail area starts on the basic attack.
    if (code == basicAttack && !stm.curSkill) onClick();
}

void SkillSlotUI::setUI() {
    levelTxt->text = std::to_string(skillSave->level) + "/10";
    if (!skillSave->canUpgrade()) {
        icon->color = lockedTint;
        return;
    }
    icon->color = openTint;
    if (skillSave->level <= 0) return;
    const auto& skills = *DataHolder::Instance()->skillData;
    // Level 0 has returned above, so this skill is learned; each line still needs its own
    // successor learned before it lights.
    for (auto& l : line)
        if (skills.isLearedSkill(l.nextSkill)) l.show();
}

SkillSlotUI::LineSkillUI* SkillSlotUI::getLine(const std::string& next) {
    for (auto& l : line)
        if (l.nextSkill == next) return &l;
    return nullptr;
}

void SkillSlotUI::onClick() {
    STM->onClick(*skillSave);
}

}  // namespace game
