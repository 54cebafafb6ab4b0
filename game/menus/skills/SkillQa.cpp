/*
 * Registers console commands that read and change saved skills. A call checks its argument count
 * first and then works on the skill code it was given. The handlers keep references to the skill
 * and player data seen at registration, so that data must live as long as the commands can be
 * called.
 */
#include "game/menus/skills/SkillQa.h"

#include <memory>

#include "engine/store/Json.h"
#include "game/data/GameAssets.h"
#include "game/economy/SkillUpgrade.h"
#include "game/player/PlayerData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillDefine.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

// Turns a missing record into a usage error, so the operations below can take a reference and skip
// null checks.
SkillSave& saved(SkillData& skills, const std::string& code) {
    SkillSave* save = skills.getASkill(code);
    if (!save) throw QaUsageError("no saved skill " + code);
    return *save;
}

// "SkillData.NAME CODE" printing a query of the book.
template <class Query>
void addDataQuery(QaRegistry& qa, const std::string& name, Query query) {
    qa.add("SkillData." + name, "CODE", [query](const Args& a) {
        qa::expectArgs(a, 1);
        return query(a[0]);
    });
}

// "SkillSave.NAME CODE" running an operation of one saved skill.
template <class Operation>
void addSaveOperation(QaRegistry& qa, SkillData& skills, const std::string& name, Operation operation) {
    // The record is looked up at each call, not at registration, so no handler holds on to an old
    // one.
    qa.add("SkillSave." + name, "CODE", [&skills, operation](const Args& a) {
        qa::expectArgs(a, 1);
        return operation(saved(skills, a[0]));
    });
}

}  // namespace

void registerSkillQa(QaRegistry& qa, GameAssets& assets) {
    SkillData& skills = *assets.skillData;
    const PlayerData& player = *assets.playerData;
    // The handlers outlive this function, so those that need the upgrade each hold a share of it.
    auto upgrade = std::make_shared<SkillUpgrade>(*assets.playerData, skills, *assets.missionData);
    addDataQuery(qa, "getASkill",
                 [&skills](const std::string& code) { return engine::json::write(saved(skills, code)); });
    // Unlike getASkill, this query and the next two pass the code straight to SkillData, so a code
    // without a record raises no usage error here.
    addDataQuery(qa, "isLearedSkill",
                 [&skills](const std::string& code) { return qa::text(skills.isLearedSkill(code)); });
    addDataQuery(qa, "getDamageAskill",
                 [&skills](const std::string& code) { return qa::text(skills.getDamageAskill(code)); });
    addDataQuery(qa, "getEffectASkill",
                 [&skills](const std::string& code) { return qa::text(skills.getEffectASkill(code)); });

    addSaveOperation(qa, skills, "calCondition", [&skills, &player](SkillSave& save) {
        // A record whose code the catalogue lacks keeps its condition, yet the save still runs and
        // the command still answers ok.
        if (const Skill* skill = skills.catalogue().getSkill(save.code))
            save.calCondition(*skill, player.level);
        skills.save();
        return qa::ok;
    });
    addSaveOperation(qa, skills, "canUpgrade", [](SkillSave& save) { return qa::text(save.canUpgrade()); });
    addSaveOperation(qa, skills, "canUpgradeGold",
                     [upgrade](SkillSave& save) { return qa::text(upgrade->canUpgradeGold(save)); });
    addSaveOperation(qa, skills, "canUpgradeRuby",
                     [upgrade](SkillSave& save) { return qa::text(upgrade->canUpgradeRuby(save)); });
    addSaveOperation(qa, skills, "getLevelString", [](SkillSave& save) { return save.getLevelString(); });
    qa.add("SkillSave.upgrade", "CODE TYPE(0 gold, else ruby)", [&skills, upgrade](const Args& a) {
        qa::expectArgs(a, 2);
        upgrade->upgrade(saved(skills, a[0]), qa::toInt(a[1]));
        return qa::ok;
    });
}

}  // namespace game
