#include "game/items/MainItemInven.h"

#include "engine/core/Random.h"
#include "game/data/GameError.h"
#include "game/data/Runtime.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/NItemDefine.h"
#include "game/player/PlayerData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/MissionData.h"
#include "game/root/DataHolder.h"

namespace game {

struct MainItemInven::Costs {
    int gold = -1;
    int ruby = 0;
    int percent = 0;
};

// The content check guarantees a table of ten entries per rarity and a
// definition for every owned code; a code that lost its definition reads as
// not upgradable (gold -1, ruby price out of reach).
MainItemInven::Costs MainItemInven::costs() const {
    auto* data = DataHolder::Instance();
    const MainItem* def = data->mainItemsDefine->getMainByCode(code);
    const auto rarity = def ? static_cast<size_t>(def->color) : 0;
    const auto& tables = data->nItemDefine->costToUpgrade;
    if (!def || rarity >= tables.size() || level < 0 || level >= maxLevel) return {-1, 1 << 30, 0};
    const auto& t = tables[rarity];
    const auto i = static_cast<size_t>(level);
    return {t.gold.at(i), t.ruby.at(i), t.percent.at(i)};
}

int MainItemInven::getGoldCostUpgadeNextLevel() const {
    return costs().gold;
}
int MainItemInven::getRubyCostUpgadeNextLevel() const {
    return costs().ruby;
}
int MainItemInven::getPercentSuccess() const {
    return costs().percent;
}

bool MainItemInven::canUpgradeWithGold() const {
    if (level >= maxLevel) return false;
    const int price = getGoldCostUpgadeNextLevel();
    return price != -1 && DataHolder::Instance()->playerData->gold >= price;
}

bool MainItemInven::canUpgradeWithRuby() const {
    if (level >= maxLevel) return false;
    return DataHolder::Instance()->playerData->ruby >= getRubyCostUpgadeNextLevel();
}

void MainItemInven::upgradeGold(const std::function<void()>&) {
    attempt(true);
}
void MainItemInven::upgradeRuby(const std::function<void()>&) {
    attempt(false);
}

void MainItemInven::attempt(bool withGold) {
    if (withGold ? !canUpgradeWithGold() : !canUpgradeWithRuby()) return;
    auto* data = DataHolder::Instance();
    const Costs c = costs();
    // r in 0..100 inclusive against "p < r fails": p = 100 always succeeds,
    // p = 0 succeeds once in 101.
    const int r = GameRandom::get().rangeInclusive(0, 100);
    if (withGold)
        data->playerData->addGold(-c.gold);
    else
        data->playerData->addRuby(-c.ruby);
    if (c.percent < r) throw GameError("FAIL");
    ++level;
    data->inventory->save();
    data->playerData->reCalStat();
    reportUpgrade();
}

void MainItemInven::reportUpgrade() const {
    // Rings and amulets have no upgrade progress.
    static const char* const slots[][2] = {
        {"ARMOR", "UP-ARMOR"}, {"SHOE", "UP-SHOE"}, {"GLOVER", "UP-GLOVER"}, {"PANTS", "UP-PANTS"}};
    auto* data = DataHolder::Instance();
    for (const auto& [slot, progress] : slots) {
        if (code.find(slot) == std::string::npos) continue;
        data->missionData->addDone(progress, 1);
        data->achievementData->addDone(progress, 1);
    }
}

}  // namespace game
