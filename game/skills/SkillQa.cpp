/*
 * Makes the skill book reachable from the console by registering named handlers. Each handler
 * checks its argument count, takes the skill code from the first argument and returns its answer
 * as text. The two templates carry this shared frame, so a registration supplies only the query or
 * operation itself. The handlers keep a reference to the book, which must therefore outlive them.
 */
#include "game/skills/SkillQa.h"

#include "engine/store/Json.h"
#include "game/skills/SkillData.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

// Turns a missing record into a usage error that names the code, so operations can work on a
// reference without testing for null.
SkillSave& saved(SkillData& skills, const std::string& code) {
    SkillSave* save = skills.getASkill(code);
    if (!save) throw QaUsageError("no saved skill " + code);
    return *save;
}

// "SkillData.NAME CODE" printing a query of the book.
template <class Query>
void addDataQuery(QaRegistry& qa, const std::string& name, Query query) {
    // The query is captured by copy because the handler runs long after this function's parameter
    // is gone.
    qa.add("SkillData." + name, "CODE", [query](const Args& a) {
        qa::expectArgs(a, 1);
        return query(a[0]);
    });
}

// "SkillSave.NAME CODE" running an operation of one saved skill.
template <class Operation>
void addSaveOperation(QaRegistry& qa, SkillData& skills, const std::string& name, Operation operation) {
    qa.add("SkillSave." + name, "CODE", [&skills, operation](const Args& a) {
        qa::expectArgs(a, 1);
        // The record is looked up anew on each call, so no handler holds on to an element of
        // skillSaves, which may move when rows are added.
        return operation(saved(skills, a[0]));
    });
}

}  // namespace

void registerSkillQa(QaRegistry& qa, SkillData& skills) {
    // Prints the whole record as JSON. An unknown code is a usage error here, whereas the three
    // queries below answer false or 0 for it.
    addDataQuery(qa, "getASkill",
                 [&skills](const std::string& code) { return engine::json::write(saved(skills, code)); });
    addDataQuery(qa, "isLearedSkill",
                 [&skills](const std::string& code) { return qa::text(skills.isLearedSkill(code)); });
    addDataQuery(qa, "getDamageAskill",
                 [&skills](const std::string& code) { return qa::text(skills.getDamageAskill(code)); });
    addDataQuery(qa, "getEffectASkill",
                 [&skills](const std::string& code) { return qa::text(skills.getEffectASkill(code)); });

    addSaveOperation(qa, skills, "calCondition", [&skills](SkillSave& save) {
        save.calCondition();
        skills.save();
        return qa::ok;
    });
    addSaveOperation(qa, skills, "canUpgrade", [](SkillSave& save) { return qa::text(save.canUpgrade()); });
    addSaveOperation(qa, skills, "canUpgradeGold",
                     [](SkillSave& save) { return qa::text(save.canUpgradeGold()); });
    addSaveOperation(qa, skills, "canUpgradeRuby",
                     [](SkillSave& save) { return qa::text(save.canUpgradeRuby()); });
    addSaveOperation(qa, skills, "getLevelString", [](SkillSave& save) { return save.getLevelString(); });
    // Registered directly because it takes two arguments, and addSaveOperation accepts exactly
    // one.
    qa.add("SkillSave.upgrade", "CODE TYPE(0 gold, else ruby)", [&skills](const Args& a) {
        qa::expectArgs(a, 2);
        saved(skills, a[0]).upgrade(qa::toInt(a[1]));
        return qa::ok;
    });
}

}  // namespace game
