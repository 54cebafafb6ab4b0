#include <set>
#include <string>
#include <vector>

#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"
#include "game/rewards/RewardCheck.h"
#include "game/shop/ShopDefine.h"
#include "game/tutorial/TutorialData.h"

namespace game {
namespace {

using RewardCheck::entry;

// The progress codes each book counts; every one needs an entry.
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

void checkMissions(const GameAssets& assets) {
    const std::string file = "rewards/MissionDefine.json";
    const auto& missions = assets.missionDefine->missions;
    checkBookCodes(file, "missions", missions, missionCodes);
    for (size_t i = 0; i < missions.size(); ++i) {
        const std::string where = named("missions", i, missions[i].code);
        if (missions[i].number <= 0) ContentLoader::fail(file, where + ": field number: must be above 0");
        RewardCheck::checkGift(*assets.mainItemsDefine, file, where + ": field gift", missions[i].gift);
    }
    checkBookCodes("rewards/MissionData.json", "missions", assets.missionData->missions, missionCodes);
}

void checkAchievements(const GameAssets& assets) {
    const std::string file = "rewards/AchievementDefine.json";
    const auto& achievements = assets.achievementDefine->achievements;
    checkBookCodes(file, "achievements", achievements, achievementCodes);
    for (size_t i = 0; i < achievements.size(); ++i) {
        const auto& achievement = achievements[i];
        const std::string where = named("achievements", i, achievement.code);
        if (achievement.number <= 0) ContentLoader::fail(file, where + ": field number: must be above 0");
        // A step of 0 would leave the target where it is: endless claims.
        if (achievement.numberStep <= 0)
            ContentLoader::fail(file, where + ": field numberStep: must be above 0");
        if (achievement.giftValueStep < 0)
            ContentLoader::fail(file, where + ": field giftValueStep: below 0");
        RewardCheck::checkGift(*assets.mainItemsDefine, file, where + ": field gift", achievement.gift);
    }
    checkBookCodes("rewards/AchievementData.json", "achievements", assets.achievementData->achievements,
                   achievementCodes);
}

template <class Offers>
void checkOffers(const MainItemsDefine& catalogue, const std::string& list, const Offers& offers) {
    const std::string file = "shop/ShopDefine.json";
    for (size_t i = 0; i < offers.size(); ++i) {
        const auto& offer = offers[i];
        const std::string where = entry(list, i);
        if (offer.price < 0 || offer.discountPrice < 0 || offer.realPrice < 0 || offer.realDiscountPrice < 0)
            ContentLoader::fail(file, where + ": field price: below 0");
        if constexpr (requires { offer.item; }) {
            RewardCheck::checkItem(catalogue, file, where + ": field item", offer.item);
        } else {
            if (offer.items.empty()) ContentLoader::fail(file, where + ": field items: empty");
            for (size_t k = 0; k < offer.items.size(); ++k)
                RewardCheck::checkItem(catalogue, file, where + ": field " + entry("items", k),
                                       offer.items[k]);
        }
    }
}

void checkShop(const GameAssets& assets) {
    const auto& shop = *assets.shopDefine;
    checkOffers(*assets.mainItemsDefine, "packages", shop.packages);
    checkOffers(*assets.mainItemsDefine, "rubys", shop.rubys);
    checkOffers(*assets.mainItemsDefine, "items", shop.items);
    checkOffers(*assets.mainItemsDefine, "staminas", shop.staminas);
}

// The sequences are offered in record order, so the order is part of the data.
void checkTutorials(const TutorialData& data) {
    using T = TutorialManager::Type;
    const std::vector<T> order = {T::START, T::SHOP_EVENT, T::UPGRADE,
                                  T::SKILL, T::ACESSORIES, T::MISSION_VIDGIFT};
    const std::string file = "tutorial/TutorialData.json";
    if (data.tutorials.size() != order.size())
        ContentLoader::fail(file,
                            "tutorials: " + std::to_string(data.tutorials.size()) + " records, needs 6");
    for (size_t i = 0; i < order.size(); ++i)
        if (data.tutorials[i].type != order[i])
            ContentLoader::fail(file, entry("tutorials", i) + ": field type: needs " +
                                          std::to_string(static_cast<int>(order[i])));
}

}  // namespace

void loadRewardContent(GameAssets& assets, const ContentLoader& loader) {
    loader.load("rewards/MissionDefine.json", *assets.missionDefine);
    loader.load("rewards/MissionData.json", *assets.missionData);
    loader.load("rewards/AchievementDefine.json", *assets.achievementDefine);
    loader.load("rewards/AchievementData.json", *assets.achievementData);
    loader.load("shop/ShopDefine.json", *assets.shopDefine);
    loader.load("tutorial/TutorialData.json", *assets.tutorialData);
    checkMissions(assets);
    checkAchievements(assets);
    checkShop(assets);
    checkTutorials(*assets.tutorialData);
    loadGiftContent(assets, loader);
}

}  // namespace game
