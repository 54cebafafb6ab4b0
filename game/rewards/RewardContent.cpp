/*
 * Loads the reward, shop and tutorial designer files and checks them before the game uses them.
 * The files are read first and checked afterwards, because a book can only be judged against its
 * catalogue. Designer books go through two checks: checkBookCodes demands the full set of codes,
 * and the book's own problem() tests the values record by record. The two problem() methods also
 * serve stored copies, so they report a text and leave the reaction to the caller.
 */
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "game/data/ValueCheck.h"
#include "game/event/RewardCheck.h"
#include "game/event/ShopCheck.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"
#include "game/shop/ShopDefine.h"
#include "game/tutorial/TutorialData.h"

namespace game {
namespace {

using RewardCheck::entry;

// The progress codes each book counts; every one needs an entry.
// The most a mission or an achievement step may ask for: counters hold at the int range.
constexpr int maxTarget = 1000000000;
// A code added here needs an entry in both the catalogue and the book file, or loading fails. The
// two sets are separate and spell some codes differently: "KILL-MONS" counts for missions,
// "KILL-MONSTER" for achievements.
const std::set<std::string> missionCodes = {"KILL-MONS", "KILL-BOSS", "PASS-LEVEL",  "UP-ARMOR",
                                            "UP-SHOE",   "UP-GLOVER", "UP-PANTS",    "CRAFT",
                                            "UP-SKILL",  "PURCHASER", "COMPLETE-ALL"};
const std::set<std::string> achievementCodes = {"KILL-MONSTER", "PASS-LEVEL", "REACH-LEVEL", "UP-ARMOR",
                                                "UP-SHOE",      "UP-GLOVER",  "UP-PANTS"};

std::string named(const std::string& list, size_t index, const std::string& code) {
    return entry(list, index) + " \"" + code + "\"";
}

// Codes must be known, unique and complete for the book.
template <class Entries>
void checkBookCodes(const std::string& file, const std::string& list, const Entries& entries,
                    const std::set<std::string>& codes) {
    // `seen` serves two purposes: a failed insert reveals a duplicate, and afterwards the codes
    // absent from it are the missing ones.
    std::set<std::string> seen;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& code = entries[i].code;
        if (!codes.count(code))
            ContentLoader::fail(file,
                                named(list, i, code) + ": field code: not a progress code of this book");
        if (!seen.insert(code).second)
            ContentLoader::fail(file, named(list, i, code) + ": field code: a second entry");
    }
    for (const auto& code : codes)
        if (!seen.count(code)) ContentLoader::fail(file, list + ": no entry for \"" + code + "\"");
}

// Gifts are checked against the item catalogue, so mainItemsDefine must already be filled when
// this runs.
void checkMissions(const GameAssets& assets) {
    const std::string file = "rewards/MissionDefine.json";
    const auto& missions = assets.missionDefine->missions;
    checkBookCodes(file, "missions", missions, missionCodes);
    for (size_t i = 0; i < missions.size(); ++i) {
        const std::string where = named("missions", i, missions[i].code);
        // The minimum of 1 matters: with a target of 0 a mission would be claimable before any
        // progress, since canReward only needs done >= number.
        ContentLoader::range(file, where + ": field number", missions[i].number, 1, maxTarget);
        RewardCheck::checkGift(*assets.mainItemsDefine, file, where + ": field gift", missions[i].gift);
    }
    // Completeness is checked apart from problem(), which accepts a book with records missing. A
    // stored copy may lack newer missions, which addMissingRows appends, but the designer's book
    // has to list them.
    checkBookCodes("rewards/MissionData.json", "missions", assets.missionData->missions, missionCodes);
    if (std::string problem = assets.missionData->problem(assets); !problem.empty())
        ContentLoader::fail("rewards/MissionData.json", problem);
}

void checkAchievements(const GameAssets& assets) {
    const std::string file = "rewards/AchievementDefine.json";
    const auto& achievements = assets.achievementDefine->achievements;
    checkBookCodes(file, "achievements", achievements, achievementCodes);
    for (size_t i = 0; i < achievements.size(); ++i) {
        const auto& achievement = achievements[i];
        const std::string where = named("achievements", i, achievement.code);
        ContentLoader::range(file, where + ": field number", achievement.number, 1, maxTarget);
        // A step of 0 would leave the target where it is: endless claims.
        if (achievement.numberStep <= 0)
            ContentLoader::fail(file, where + ": field numberStep: must be above 0");
        // The upper bound keeps at least one further step within an int. With number and
        // numberStep both at 1000000000, lastStep gives (2147483647 - 1000000000) / 1000000000 =
        // 1, for a target of 2000000000.
        ContentLoader::range(file, where + ": field numberStep", achievement.numberStep, 1, maxTarget);
        // Zero is allowed here, unlike for numberStep: the gift then keeps the same amount while
        // the target still grows.
        ContentLoader::range(file, where + ": field giftValueStep", achievement.giftValueStep, 0,
                             RewardCheck::maxRewardNumber);
        RewardCheck::checkGift(*assets.mainItemsDefine, file, where + ": field gift", achievement.gift);
    }
    checkBookCodes("rewards/AchievementData.json", "achievements", assets.achievementData->achievements,
                   achievementCodes);
    // Runs after the catalogue checks, because the limit on curStep is computed from the
    // catalogue's numbers.
    if (std::string problem = assets.achievementData->problem(assets); !problem.empty())
        ContentLoader::fail("rewards/AchievementData.json", problem);
    // The first run starts every record at step 0, so another step in the
    // designer's book is a mistake that would never reach a player.
    const auto& book = assets.achievementData->achievements;
    for (size_t i = 0; i < book.size(); ++i)
        if (book[i].curStep != 0)
            ContentLoader::fail("rewards/AchievementData.json",
                                named("achievements", i, book[i].code) + ".curStep: must be 0");
}

// The sequences are offered in record order, so the order is part of the data.
void checkTutorials(const TutorialData& data, const GameAssets& assets) {
    using T = TutorialManager::Type;
    const std::vector<T> order = {T::START, T::SHOP_EVENT, T::UPGRADE,
                                  T::SKILL, T::ACESSORIES, T::MISSION_VIDGIFT};
    const std::string file = "tutorial/TutorialData.json";
    if (std::string problem = data.problem(assets); !problem.empty()) ContentLoader::fail(file, problem);
    // The count is compared before the loop, which indexes the records by the length of `order`.
    // The 6 in the message is written out and has to change together with that list.
    if (data.tutorials.size() != order.size())
        ContentLoader::fail(file,
                            "tutorials: " + std::to_string(data.tutorials.size()) + " records, needs 6");
    for (size_t i = 0; i < order.size(); ++i)
        if (data.tutorials[i].type != order[i])
            ContentLoader::fail(file, entry("tutorials", i) + ": field type: needs " +
                                          std::to_string(static_cast<int>(order[i])));
}

}  // namespace

// Reports the first problem found, or an empty text when there is none; the loop stops as soon as
// a check has failed.
std::string MissionData::problem(const GameAssets& content) const {
    std::set<std::string> seen;
    ValueCheck c;
    for (size_t i = 0; i < missions.size() && !c.failed(); ++i) {
        const auto& record = missions[i];
        const std::string where = named("missions", i, record.code) + ".";
        const Mission* mission = content.missionDefine->getMission(record.code);
        c.require(mission != nullptr, where + "code", "unknown mission")
            .require(seen.insert(record.code).second, where + "code", "a second record");
        // The target itself is allowed because addDone holds a completed record there: against 50,
        // a done of 50 passes and 51 does not. An unknown code has no target to compare with,
        // hence the guard.
        if (mission) c.range(where + "done", record.done, 0, mission->number);
        c.range(where + "status", record.status, inProgress, claimed);
    }
    return c.problem();
}

std::string AchievementData::problem(const GameAssets& content) const {
    std::set<std::string> seen;
    ValueCheck c;
    for (size_t i = 0; i < achievements.size() && !c.failed(); ++i) {
        const auto& record = achievements[i];
        const std::string where = named("achievements", i, record.code) + ".";
        const Achievement* achievement = content.achievementDefine->getAchievement(record.code);
        // Progress may go up to INT_MAX, not just to the current target, because addDone keeps
        // counting past it and saturates.
        c.require(achievement != nullptr, where + "code", "unknown achievement")
            .require(seen.insert(record.code).second, where + "code", "a second record")
            .range(where + "done", record.done, 0, INT_MAX)
            .range(where + "status", record.status, fresh, claimed);
        // With number 100, numberStep 50 and no gift growth, the limit is (2147483647 - 100) / 50
        // = 42949670. One step more would need a target of 2147483650, which an int cannot hold.
        if (achievement) c.range(where + "curStep", record.curStep, 0, achievement->lastStep());
    }
    return c.problem();
}

// The item catalogue is not loaded here, so it has to be in `assets` before this call. New files
// belong among the loads above the checks, since checks read other files' data through `assets`.
void loadRewardContent(GameAssets& assets, const ContentLoader& loader) {
    loader.load("rewards/MissionDefine.json", *assets.missionDefine);
    loader.load("rewards/MissionData.json", *assets.missionData);
    loader.load("rewards/AchievementDefine.json", *assets.achievementDefine);
    loader.load("rewards/AchievementData.json", *assets.achievementData);
    loader.load("shop/ShopDefine.json", *assets.shopDefine);
    loader.load("tutorial/TutorialData.json", *assets.tutorialData);
    checkMissions(assets);
    checkAchievements(assets);
    checkShopContent(*assets.shopDefine, assets);
    checkTutorials(*assets.tutorialData, assets);
    loadGiftContent(assets, loader);
}

}  // namespace game
