#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Rig.h"
#include "game/battle/enemies/EnemyTemplates.h"
#include "game/battle/hero/HeroAnimationsControl.h"
#include "game/battle/pet/EffectLook.h"
#include "game/battle/pet/PetAnimation.h"
#include "game/data/ContentLoader.h"
#include "game/data/EnemiesDefine.h"
#include "game/data/GameAssets.h"
#include "game/items/GetScrollItemById.h"

namespace game {
namespace {

const std::string enemiesFile = "battle/EnemiesDefine.json";
constexpr int maps = 2;
constexpr int levelsPerMap = 20;
constexpr int materialIds = 12;
// A turn's enemies come out in a few waves; a count in the thousands would
// never finish, and 0 would leave a turn that never ends.
constexpr int maxEnemiesPerEntry = 50;
constexpr int maxEnemyLevel = 99;
// One stack of a material per turn at most.
constexpr int maxMaterialAmount = 100;
// What one victory may pay in gold and experience before the battle's own
// bonuses.
constexpr int maxLevelReward = 1000000;
// An enemy kind's base stats, its growth per level and its slowness.
constexpr int maxEnemyStat = 1000000;
constexpr double maxScaledEnemyStat = 1e9;
constexpr float maxEnemyIncrease = 2;
constexpr float maxEnemySpeed = 100;

std::string levelFile(const std::string& name) {
    return LevelData::assetPath(name) + ".json";
}

// A whole non-negative decimal number, as the triples carry counts and levels.
bool isDecimal(const std::string& text) {
    // At most six digits, so the largest value is 999999 and std::stoi can't overflow. Signs,
    // spaces and points are refused, while leading zeros pass: "007" reads as 7.
    return !text.empty() && text.size() < 7 && text.find_first_not_of("0123456789") == std::string::npos;
}

void checkEnemies(const EnemiesDefine& table) {
    std::set<std::string> seen;
    for (size_t i = 0; i < table.list.size(); ++i) {
        const EnemyDefine& row = table.list[i];
        const std::string where = "list[" + std::to_string(i) + "] \"" + row._name + "\": field ";
        if (row._name.empty()) ContentLoader::fail(enemiesFile, where + "_name: empty");
        if (!seen.insert(row._name).second)
            ContentLoader::fail(enemiesFile, where + "_name: a second row with this name");
        if (!(row.speed > 0 && row.speed <= maxEnemySpeed))
            ContentLoader::fail(enemiesFile, where + "speed: outside 0..100 (above 0)");
        if (!(row.increase >= 1 && row.increase <= maxEnemyIncrease))
            ContentLoader::fail(enemiesFile, where + "increase: outside 1..2");
        const struct {
            const char* field;
            int value, lowest;
        } stats[] = {
            {"hp", row.hp, 1}, {"damage", row.damage, 0}, {"defense", row.defense, 0}, {"exp", row.exp, 0}};
        for (const auto& stat : stats) {
            if (stat.value < stat.lowest || stat.value > maxEnemyStat)
                ContentLoader::fail(enemiesFile, where + stat.field + ": " + std::to_string(stat.value) +
                                                     " is outside " + std::to_string(stat.lowest) +
                                                     "..1000000");
            // The level scales every stat: at the deepest level it still fits the battle's sums.
            if (stat.value * std::pow(static_cast<double>(row.increase), maxEnemyLevel) > maxScaledEnemyStat)
                ContentLoader::fail(enemiesFile,
                                    where + stat.field + ": grows beyond 1000000000 by level 99");
        }
    }
}

// Enemy triples (name, count, level); for the boss array fewer than two
// elements mean no boss.
void checkTriples(const std::string& file, const std::string& field, const std::vector<std::string>& triples,
                  const EnemiesDefine& table, const EnemyTemplates& templates, bool isBoss) {
    if (isBoss && triples.size() < 2) return;
    if (triples.empty()) ContentLoader::fail(file, field + ": a turn needs at least one enemy");
    if (triples.size() % 3 != 0)
        ContentLoader::fail(file,
                            field + ": " + std::to_string(triples.size()) + " elements, needs whole triples");
    for (size_t i = 0; i < triples.size(); i += 3) {
        const std::string where = field + "[" + std::to_string(i) + "] \"" + triples[i] + "\": ";
        if (!table.getEnemies(triples[i]))
            ContentLoader::fail(file, where + "no such enemy in " + enemiesFile);
        if (!templates.has(triples[i])) ContentLoader::fail(file, where + "no enemy template of that name");
        if (!isDecimal(triples[i + 1]))
            ContentLoader::fail(file, where + "count \"" + triples[i + 1] + "\" is not a number");
        if (!isDecimal(triples[i + 2]))
            ContentLoader::fail(file, where + "level \"" + triples[i + 2] + "\" is not a number");
        const int count = std::stoi(triples[i + 1]), level = std::stoi(triples[i + 2]);
        if (count < 1 || count > maxEnemiesPerEntry)
            ContentLoader::fail(file, where + "count " + triples[i + 1] + " is outside 1.." +
                                          std::to_string(maxEnemiesPerEntry));
        if (level > maxEnemyLevel)
            ContentLoader::fail(
                file, where + "level " + triples[i + 2] + " is outside 0.." + std::to_string(maxEnemyLevel));
    }
}

// Pairs are (material id, amount): 3, 2, 7, 1 means two of material 3 and one of material 7. An
// empty list is valid and means no materials.
void checkMaterials(const std::string& file, const std::string& field, const std::vector<int>& pairs) {
    if (pairs.size() % 2 != 0)
        ContentLoader::fail(file,
                            field + ": " + std::to_string(pairs.size()) + " elements, needs whole pairs");
    for (size_t i = 0; i < pairs.size(); i += 2) {
        const std::string where = field + "[" + std::to_string(i) + "]: ";
        if (pairs[i] < 1 || pairs[i] > materialIds)
            ContentLoader::fail(file, where + "material id " + std::to_string(pairs[i]) + " outside 1..12");
        if (pairs[i + 1] < 1 || pairs[i + 1] > maxMaterialAmount)
            ContentLoader::fail(file, where + "amount " + std::to_string(pairs[i + 1]) + " is outside 1.." +
                                          std::to_string(maxMaterialAmount));
    }
}

void checkLevel(const std::string& name, const LevelData& level, const EnemiesDefine& table,
                const EnemyTemplates& templates) {
    const std::string file = levelFile(name);
    if (level.code != name)
        ContentLoader::fail(file, "code \"" + level.code + "\": must be \"" + name + "\"");
    checkTriples(file, "turn1", level.turn1, table, templates, false);
    checkTriples(file, "turn2", level.turn2, table, templates, false);
    checkTriples(file, "turn3", level.turn3, table, templates, false);
    checkTriples(file, "boss", level.boss, table, templates, true);
    checkMaterials(file, "materialTurn1", level.materialTurn1);
    checkMaterials(file, "materialTurn2", level.materialTurn2);
    checkMaterials(file, "materialTurn3", level.materialTurn3);
    if (level.scroll.empty()) ContentLoader::fail(file, "scroll: needs at least one scroll id");
    if (level.exp < 0 || level.exp > maxLevelReward) ContentLoader::fail(file, "exp: outside 0..1000000");
    if (level.gold < 0 || level.gold > maxLevelReward) ContentLoader::fail(file, "gold: outside 0..1000000");
    const auto& scrolls = GetScrollItemById::getInstance();
    for (size_t i = 0; i < level.scroll.size(); ++i)
        if (!scrolls.count(level.scroll[i]))
            ContentLoader::fail(file, "scroll[" + std::to_string(i) + "]: no scroll with id " +
                                          std::to_string(level.scroll[i]));
}

// Every rig of rigs/, the hero's, the pet's and the effects' included,
// checked now rather than when a battle first draws it.
void readEveryRig(const ContentLoader& loader) {
    std::vector<std::string> names = {"hero", "pet", "effect"};  // a missing one is named
    std::error_code ec;
    for (const auto& file : std::filesystem::directory_iterator(loader.root() / "rigs", ec))
        if (file.path().extension() == ".json") names.push_back(file.path().stem().string());
    std::sort(names.begin() + 3, names.end());
    for (const std::string& name : names) loader.rig(name);
}

// A clip the hero or the pet plays that its rig lacks would leave it
// waiting for that clip's events in the first battle; a missing effect
// clip would leave a skill, the pet's beam or a burst undrawn.
void requireClips(const ContentLoader& loader, const std::string& rig,
                  const std::vector<std::string>& clips) {
    const auto read = loader.rig(rig);
    for (const std::string& clip : clips)
        if (!read->findClip(clip))
            ContentLoader::fail("rigs/" + rig + ".json", "clips: no clip \"" + clip + "\"");
}

void checkFigureRigs(const ContentLoader& loader) {
    const HeroAnimationsControl hero;
    requireClips(loader, "hero",
                 {hero.idle, hero.move, hero.punch1, hero.punch2, hero.punch3, hero.punchCombo, hero.skill1,
                  hero.skill2, hero.skill3, hero.skill4, hero.aura, hero.jump, hero.hit, hero.start,
                  hero.sortRotation, hero.longRotation, hero.dead});
    const PetAnimation pet;
    requireClips(loader, "pet", {pet.attack, pet.fly});
    std::vector<std::string> effects;
    for (EffectClip clip : everyEffectClip) effects.emplace_back(clipName(clip));
    requireClips(loader, "effect", effects);
}

}  // namespace

void EnemyTemplatesDeleter::operator()(EnemyTemplates* templates) const {
    delete templates;
}

// Applies the same rules to a stored table as to the shipped file. The content argument stays
// unnamed because these rules need only the table's own rows.
std::string EnemiesDefine::problem(const GameAssets&) const {
    return contentProblem([&] { checkEnemies(*this); });
}

// The enemy kinds and their templates, then the 40 level definitions (maps 1 and 2, levels 1..20),
// each checked against the kinds.
void loadBattleContent(GameAssets& assets, const ContentLoader& loader) {
    readEveryRig(loader);
    checkFigureRigs(loader);
    loader.load(enemiesFile, *assets.enemiesDefine);
    checkEnemies(*assets.enemiesDefine);
    if (!assets.enemyTemplates) assets.enemyTemplates.reset(new EnemyTemplates);
    assets.enemyTemplates->loadContent(loader, *assets.enemiesDefine);
    for (int map = 1; map <= maps; ++map)
        for (int number = 1; number <= levelsPerMap; ++number) {
            const std::string name = LevelData::levelName(map, number);
            LevelData level;
            loader.load(levelFile(name), level);
            checkLevel(name, level, *assets.enemiesDefine, *assets.enemyTemplates);
            assets.levels[LevelData::assetPath(name)] = std::move(level);
        }
}

}  // namespace game
