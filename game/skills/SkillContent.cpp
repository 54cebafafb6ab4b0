/*
 * Loads the skill catalogue and the designer's skill book from JSON and stops at the first value
 * that breaks a rule. loadSkillContent fills both objects, then checkDefine proves the catalogue
 * consistent within itself, and checkData compares the book with it. The small check helpers
 * report through fail, which names the list, position, code and field of the bad value.
 * SkillData::problem also lives here: it returns its finding as text, where an empty text means no
 * problem, and checkData turns any other text into a load failure.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "game/data/ValueCheck.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillDefine.h"

namespace game {
namespace {

const std::string defineFile = "skills/SkillDefine.json";
const std::string dataFile = "skills/SkillData.json";

// The skills other parts of the game read by code, by kind.
const std::vector<std::string> activeCodes = {"NORMAL-ATK", "TORNADO", "FAST-PUNCH", "FAST-SHOOT",
                                              "SOLRAY",     "NOVAORB", "SUMMON"};
const std::vector<std::string> passiveCodes = {"ADD-HP",    "ADD-DEF",       "ADD-ATK",
                                               "ADD-SPEED", "RETURN-DAMAGE", "RESTORE-HP",
                                               "ADD-GOLD",  "ADD-MAT",       "ADD-EXP"};
// Open from the start: every other skill must be opened by a predecessor.
const std::vector<std::string> rootCodes = {"NORMAL-ATK", "TORNADO"};
// Eleven entries, for levels 0 to 10, because the saved level is used directly as the index and
// level 0 has its own entry.
constexpr size_t levelValues = Skill::maxLevel + 1;
constexpr int topPlayerLevel = 98;  // stored zero-based; shown as 99
constexpr int maxCoolDown = 3600;   // seconds: an hour is already no skill at all
constexpr int maxDamage = 1000000;
constexpr int maxEffect = 1000;  // percent
constexpr int maxCost = 100000000;

// "skillActives[3] \"TORNADO\"": the list, the position and the code.
std::string entry(const std::string& list, size_t index, const std::string& code) {
    return list + "[" + std::to_string(index) + "] \"" + code + "\"";
}

// Joins the parts into one message, such as: skillActives[3] "TORNADO": field damages: 10 entries,
// needs 11. Callers rely on it not returning, since they carry on as if the tested rule holds.
[[noreturn]] void fail(const std::string& where, const std::string& field, const std::string& what) {
    ContentLoader::fail(defineFile, where + ": field " + field + ": " + what);
}

// The size must match exactly: a shorter list would leave some level without a value, and a longer
// one would hold values no level reaches.
void checkValues(const std::string& where, const std::string& field, const std::vector<int>& values) {
    if (values.size() != levelValues)
        fail(where, field, std::to_string(values.size()) + " entries, needs " + std::to_string(levelValues));
}

// Every value of a per-level list within lo..hi.
void checkRange(const std::string& where, const std::string& field, const std::vector<int>& values, int lo,
                int hi) {
    // The index becomes part of the field name, so a bad fifth value is reported as damages[4].
    // Both limits are themselves allowed.
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] < lo || values[i] > hi)
            fail(where, field + "[" + std::to_string(i) + "]",
                 std::to_string(values[i]) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

// Costs are stored as one text, so they must parse before their values can be tested. A cost of 0
// passes, as does one equal to maxCost.
void checkCosts(const std::string& where, const std::string& field, const std::string& costs) {
    std::vector<int> entries;
    if (!Skill::parseCosts(costs, entries)) fail(where, field, "needs ten whole numbers separated by \",\"");
    if (std::any_of(entries.begin(), entries.end(), [](int cost) { return cost < 0; }))
        fail(where, field, "a cost below 0");
    // The message spells the limit out in digits, so a change of maxCost needs the same change
    // here.
    if (std::any_of(entries.begin(), entries.end(), [](int cost) { return cost > maxCost; }))
        fail(where, field, "a cost above 100000000");
}

// Each linked code must name a catalogue skill of either kind. At play time SkillData passes over
// a code it has no record for, so a misspelt link would go unnoticed there.
void checkLinks(const SkillDefine& define, const std::string& where, const Skill& skill) {
    for (const auto& code : skill.nextSkill)
        if (!define.getSkill(code)) fail(where, "nextSkill", "unknown skill \"" + code + "\"");
    for (const auto& code : skill.inGroupSkills) {
        if (!define.getSkill(code)) fail(where, "inGroupSkills", "unknown skill \"" + code + "\"");
        // Learning a skill closes the line condition of each skill in its group. A skill listing
        // itself would close its own line on reaching level 1, and canUpgrade would then be false
        // for it.
        if (code == skill.code) fail(where, "inGroupSkills", "lists the skill itself");
    }
}

// Holds the rules shared by active and passive skills. The caller passes the same `seen` set for
// both lists, so a code must be unique across the whole catalogue; otherwise getSkill would return
// the passive and hide the active of the same code.
void checkSkill(const SkillDefine& define, std::set<std::string>& seen, const std::string& where,
                const Skill& skill) {
    if (skill.code.empty()) fail(where, "code", "empty");
    if (!seen.insert(skill.code).second) fail(where, "code", "a second skill with this code");
    // The limits are zero-based like the player's level: 98 is the last one that can be reached
    // and is shown as 99.
    if (skill.levelReq < 0 || skill.levelReq > topPlayerLevel) fail(where, "levelReq", "outside 0..98");
    ContentLoader::range(defineFile, where + ": field goldUp", skill.goldUp, 0, maxEffect);
    ContentLoader::range(defineFile, where + ": field rubyUp", skill.rubyUp, 0, maxEffect);
    checkCosts(where, "goldUpgrades", skill.goldUpgrades);
    checkCosts(where, "rubyUpgrades", skill.rubyUpgrades);
    checkLinks(define, where, skill);
}

// Looks each code up by its kind, so a required active skill listed among the passives still
// fails. SkillData would otherwise answer 0 for its damage and cooldown without any error.
void checkRequiredCodes(const SkillDefine& define) {
    for (const auto& code : activeCodes)
        if (!define.getActive(code)) fail("skillActives", "code", "no active skill \"" + code + "\"");
    for (const auto& code : passiveCodes)
        if (!define.getPassive(code)) fail("skillPassives", "code", "no passive skill \"" + code + "\"");
}

// A skill no predecessor opens could never be learned.
void checkTreeReach(const SkillDefine& define) {
    // Starts with the root skills, which need no predecessor, and then adds every code named in a
    // nextSkill list.
    std::set<std::string> opened(rootCodes.begin(), rootCodes.end());
    auto collect = [&opened](const auto& skills) {
        for (const auto& skill : skills) opened.insert(skill.nextSkill.begin(), skill.nextSkill.end());
    };
    // Both lists are collected before either is checked, because a passive may open an active and
    // the other way round.
    collect(define.skillActives);
    collect(define.skillPassives);
    auto check = [&opened](const std::string& list, const auto& skills) {
        for (size_t i = 0; i < skills.size(); ++i)
            if (!opened.count(skills[i].code))
                fail(entry(list, i, skills[i].code), "code", "no skill opens it through nextSkill");
    };
    check("skillActives", define.skillActives);
    check("skillPassives", define.skillPassives);
}

void checkDefine(const SkillDefine& define) {
    // One set for both loops, so that a code used by an active skill is refused for a passive one
    // too.
    std::set<std::string> seen;
    for (size_t i = 0; i < define.skillActives.size(); ++i) {
        const auto& skill = define.skillActives[i];
        const std::string where = entry("skillActives", i, skill.code);
        checkSkill(define, seen, where, skill);
        // The sizes are checked apart from the ranges, since checkRange looks only at the entries
        // present and would accept an empty list.
        checkValues(where, "damages", skill.damages);
        checkValues(where, "coolDowns", skill.coolDowns);
        checkRange(where, "damages", skill.damages, 0, maxDamage);
        checkRange(where, "coolDowns", skill.coolDowns, 0, maxCoolDown);
    }
    for (size_t i = 0; i < define.skillPassives.size(); ++i) {
        const auto& skill = define.skillPassives[i];
        const std::string where = entry("skillPassives", i, skill.code);
        checkSkill(define, seen, where, skill);
        checkValues(where, "effectValue", skill.effectValue);
        checkRange(where, "effectValue", skill.effectValue, 0, maxEffect);
    }
    checkRequiredCodes(define);
    checkTreeReach(define);
}

// The designer's book also needs a record for every skill of the catalogue.
void checkData(const GameAssets& assets) {
    const SkillDefine& define = *assets.skillDefine;
    const SkillData& data = *assets.skillData;
    // problem() proves that each record names a known skill and that no skill has two. The search
    // below covers the other direction, so together they give exactly one record per skill.
    if (std::string problem = data.problem(assets); !problem.empty()) ContentLoader::fail(dataFile, problem);
    std::set<std::string> seen;
    for (const auto& save : data.skillSaves) seen.insert(save.code);
    auto everySkillSaved = [&](const auto& skills) {
        for (const auto& skill : skills)
            if (!seen.count(skill.code))
                ContentLoader::fail(dataFile, "skillSaves: no record for skill \"" + skill.code + "\"");
    };
    everySkillSaved(define.skillActives);
    everySkillSaved(define.skillPassives);
}

}  // namespace

void loadSkillContent(GameAssets& assets, const ContentLoader& loader) {
    // Both files are loaded before any check, and the catalogue is checked first because the
    // book's records are judged against it.
    loader.load(defineFile, *assets.skillDefine);
    loader.load(dataFile, *assets.skillData);
    checkDefine(*assets.skillDefine);
    checkData(assets);
}

// Stops after the first record with a fault, so the text describes that record alone. Places read
// like skillSaves[2] "TORNADO".level.
std::string SkillData::problem(const GameAssets& content) const {
    std::set<std::string> seen;
    ValueCheck c;
    for (size_t i = 0; i < skillSaves.size() && !c.failed(); ++i) {
        const auto& save = skillSaves[i];
        const std::string where = entry("skillSaves", i, save.code) + ".";
        c.require(content.skillDefine->getSkill(save.code) != nullptr, where + "code", "unknown skill")
            .require(seen.insert(save.code).second, where + "code", "a second record")
            .range(where + "level", save.level, 0, Skill::maxLevel)
            .count(where + "conditions", save.conditions.size(), 3, 3)
            .each(where + "conditions", save.conditions, 0, 1);
    }
    return c.problem();
}

}  // namespace game
