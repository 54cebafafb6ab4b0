/*
 * Runs the skill tree screen: opening it refreshes the saved conditions and the nodes, a tap
 * selects a record, and an upgrade button pays for the selected one. The selection lives in
 * curSkill and sk, which onClick sets together; the cost, requirement and upgrade methods read
 * them unchecked, so a skill must be selected first. After an upgrade attempt, paid or refused,
 * setUI redraws the nodes and selects the same record again.
 */
#include "game/menus/skills/SkillTreeManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/SkillIcon.h"
#include "game/data/GameError.h"
#include "game/economy/SkillUpgrade.h"
#include "game/menus/skills/SkillSlotUI.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillDefine.h"
#include "game/skills/SkillRequirement.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

// "Greed", "Greed and Wisdom", "Greed, Scavenger and Wisdom".
std::string nameList(const std::vector<std::string>& codes) {
    const auto& define = *DataHolder::Instance()->skillDefine;
    std::string out;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) out += i + 1 == codes.size() ? " and " : ", ";
        const Skill* skill = define.getSkill(codes[i]);
        // A code missing from the catalogue is listed as it stands.
        out += skill ? skill->name : codes[i];
    }
    return out;
}

}  // namespace

void SkillTreeManager::onCreate() {
    SingletonBehaviour<SkillTreeManager>::onCreate();
    skills_ = DataHolder::Instance()->skillData;
    listen(skills_->onUpgrade, [](int type) {
        if (auto* sound = SoundManager::Instance()) sound->playAudio(type == 0 ? "PayGold" : "PayRuby");
    });
}

void SkillTreeManager::onEnable() {
    init();
}

void SkillTreeManager::init() {
    auto* data = DataHolder::Instance();
    data->skillData->openLevelConditions(data->playerData->level);
    data->skillData->save();
    // The basic attack's node opens its successors while it starts, so it has to come before them;
    // the tree builder fills the list in that order.
    for (SkillSlotUI* node : skillSlotUIs) node->init(*this);
}

void SkillTreeManager::setUI() {
    for (SkillSlotUI* node : skillSlotUIs) node->setUI();
    if (curSkill) onClick(*curSkill);
}

void SkillTreeManager::onClick(SkillSave& record) {
    curSkill = &record;
    // Records are compared by address. During the first init later nodes still hold null, which
    // also switches their ring off.
    for (SkillSlotUI* node : skillSlotUIs) node->selected->setActive(node->skillSave == &record);
    sk = DataHolder::Instance()->skillDefine->getSkill(record.code);
    preview->sprite = skillIcon(sk->icon);
    preview->color = record.canUpgrade() ? engine::Color{255, 255, 255, 255} : engine::Color{77, 77, 77, 255};
    nameTxt->text = sk->name;
    levelTxt->text = record.getLevelString();
    std::string description = sk->des + "\n" + sk->getDetailSkill(record.level);
    if (const auto* active = dynamic_cast<const SkillActive*>(sk))
        description += "\n" + active->getCoolDown(record.level);
    desTxt->text = description;
    showCosts();
    showRequirement();
    setSkillNode(record.level);
}

void SkillTreeManager::showCosts() {
    goldTxt->text = std::to_string(sk->getGoldNextLevel(curSkill->level));
    rubyTxt->text = std::to_string(sk->getRubyNextLevel(curSkill->level));
}

void SkillTreeManager::showRequirement() {
    const bool open = curSkill->canUpgrade();
    // One of three states shows: an open skill below Skill::maxLevel gets the buttons, an open one
    // at that level the maxed text, and a closed one the reason.
    const bool upgradable = open && curSkill->level < Skill::maxLevel;
    goldBtn->setActive(upgradable);
    rubyBtn->setActive(upgradable);
    maxedTxt->setActive(open && !upgradable);
    lvlReq->gameObject().setActive(!open);
    lvlReq->text = SkillRequirement::text(*curSkill, *sk);
}

void SkillTreeManager::setSkillNode(int level) {
    // Level 3 lights pips 0, 1 and 2 and darkens the other seven.
    for (int i = 0; i < pipCount; ++i) skillLevelNode[static_cast<size_t>(i)]->setActive(i < level);
}

void SkillTreeManager::callUpgardeSkill(int type) {
    // Kept because the warning's confirm button calls upgradeSkill without a payment type.
    typeUpgrade = type;
    if (sk->inGroupSkills.empty() || curSkill->level > 0)
        upgradeSkill();
    else
        openWarning();
}

void SkillTreeManager::openWarning() {
    waringTxt->text = "Only one skill of this line can be learned.\nLearning " + sk->name + " closes " +
                      nameList(sk->inGroupSkills) + " for good.";
    waringSkillLine->setActive(true);
}

void SkillTreeManager::upgradeSkill() {
    // Closed before paying, so a refusal's panel never opens together with the warning.
    waringSkillLine->setActive(false);
    try {
        upgrade_.upgrade(*curSkill, typeUpgrade);
    } catch (const GameError& refusal) {
        if (refusal.code() == "NOT_ENOUGHT_GOLD") notEnoughtGold->setActive(true);
        if (refusal.code() == "NOT_ENOUGHT_RUBY") notEnoughtRuby->setActive(true);
    }
    setUI();
}

SkillSlotUI* SkillTreeManager::slot(const std::string& code) const {
    for (SkillSlotUI* node : skillSlotUIs)
        if (node->code == code) return node;
    return nullptr;
}

}  // namespace game
