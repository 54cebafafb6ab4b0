/*
 * Sells level-ups for equipment, with a chance of failure after payment. The public calls are
 * thin: prices and chance come from costs, and both currencies go through attempt, which checks,
 * rolls, charges, and only on success raises the level, saves, recomputes stats and reports
 * progress. The item passed in must be the player's own record, since the new level is written
 * straight into it before the inventory is saved.
 */
#include "game/economy/ItemUpgrade.h"

#include <string>

#include "engine/core/Random.h"
#include "game/data/GameError.h"
#include "game/data/Runtime.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemInven.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/NItemDefine.h"
#include "game/player/PlayerData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/MissionData.h"

namespace game {

// One row of the upgrade table. The braces in costs fill it by position, so the order gold, ruby,
// percent must stay.
struct ItemUpgrade::Costs {
    int gold = -1;
    int ruby = 0;
    int percent = 0;
};

ItemUpgrade::ItemUpgrade(PlayerData& player, Inventory& inventory, const MainItemsDefine& items,
                         const NItemDefine& tables, MissionData& missions, AchievementData& achievements)
    : player_(player),
      inventory_(inventory),
      items_(items),
      tables_(tables),
      missions_(missions),
      achievements_(achievements) {}

// The content check guarantees a table of ten entries per rarity and a
// definition for every owned code.
ItemUpgrade::Costs ItemUpgrade::costs(const MainItemInven& item) const {
    const MainItem* def = items_.getMainByCode(item.code);
    const auto rarity = def ? static_cast<size_t>(def->color) : 0;
    const auto& tables = tables_.costToUpgrade;
    // Index i holds the step from level i to i + 1, so a piece at maxLevel has no row. The
    // definition is tested along with the ranges because a missing one was given rarity 0, which
    // would otherwise read a real table.
    if (!def || rarity >= tables.size() || item.level < 0 || item.level >= MainItemInven::maxLevel)
        return {-1, -1, 0};
    const auto& t = tables[rarity];
    const auto i = static_cast<size_t>(item.level);
    // at() throws on a table that is too short, where plain indexing would read past its end.
    return {t.gold.at(i), t.ruby.at(i), t.percent.at(i)};
}

int ItemUpgrade::goldCost(const MainItemInven& item) const {
    return costs(item).gold;
}
int ItemUpgrade::rubyCost(const MainItemInven& item) const {
    return costs(item).ruby;
}
int ItemUpgrade::percentSuccess(const MainItemInven& item) const {
    return costs(item).percent;
}

bool ItemUpgrade::canUpgradeWithGold(const MainItemInven& item) const {
    if (item.level >= MainItemInven::maxLevel) return false;
    const int price = goldCost(item);
    // The -1 test cannot be dropped: a purse of 0 is already >= -1, so an item not for sale would
    // look affordable.
    return price != -1 && player_.gold >= price;
}

bool ItemUpgrade::canUpgradeWithRuby(const MainItemInven& item) const {
    if (item.level >= MainItemInven::maxLevel) return false;
    const int price = rubyCost(item);
    return price != -1 && player_.ruby >= price;
}

void ItemUpgrade::upgradeGold(MainItemInven& item) {
    attempt(item, true);
}
void ItemUpgrade::upgradeRuby(MainItemInven& item) {
    attempt(item, false);
}

void ItemUpgrade::requireBuyable(const MainItemInven& item, bool withGold) const {
    if (!items_.getMainByCode(item.code)) throw GameError("NOT_EXIST");
    // Tested before the price, because at the top level the price reads -1 and the refusal would
    // wrongly speak of too little gold or rubies.
    if (item.level >= MainItemInven::maxLevel) throw GameError("MAX_LEVEL");
    if (withGold ? !canUpgradeWithGold(item) : !canUpgradeWithRuby(item))
        throw GameError(withGold ? "NOT_ENOUGHT_GOLD" : "NOT_ENOUGHT_RUBY");
}

void ItemUpgrade::attempt(MainItemInven& item, bool withGold) {
    requireBuyable(item, withGold);
    // Read before the level rises, so price and chance belong to the level being left.
    const Costs c = costs(item);
    // r in 0..100 inclusive against "p < r fails": p = 100 always succeeds,
    // p = 0 succeeds once in 101.
    const int r = GameRandom::get().rangeInclusive(0, 100);
    if (withGold)
        player_.addGold(-c.gold);
    else
        player_.addRuby(-c.ruby);
    // With a chance of 30, rolls 0 to 30 pass and 31 to 100 fail. This "FAIL" differs from the
    // refusals above: the price is gone, so callers must refresh the purse they show.
    if (c.percent < r) throw GameError("FAIL");
    ++item.level;
    inventory_.save();
    player_.reCalStat();
    reportUpgrade(item);
}

void ItemUpgrade::reportUpgrade(const MainItemInven& item) {
    // Rings and amulets have no upgrade progress.
    static const char* const slots[][2] = {
        {"ARMOR", "UP-ARMOR"}, {"SHOE", "UP-SHOE"}, {"GLOVER", "UP-GLOVER"}, {"PANTS", "UP-PANTS"}};
    // The slot is recognised by its name appearing anywhere in the item's code, so a new code
    // containing one of these words counts as that slot's upgrade.
    for (const auto& [slot, progress] : slots) {
        if (item.code.find(slot) == std::string::npos) continue;
        missions_.addDone(progress, 1);
        achievements_.addDone(progress, 1);
    }
}

}  // namespace game
