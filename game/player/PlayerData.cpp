/*
 * Applies the rules of the player's record: purse changes, level-ups, slot changes, daily gifts
 * and counters. A typical change validates, writes the field, saves, then raises a signal through
 * announce, so listeners read a record that has already been saved. Level-ups and slot changes
 * both go through reCalStat to bring the derived stats up to date. Currencies share spend and
 * counters share count, which throw before the field is touched.
 */
#include "game/player/PlayerData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/ui/TextMeasure.h"
#include "game/data/CustomInt.h"
#include "game/data/DatePassHelper.h"
#include "game/data/GameError.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/CounterFather.h"
#include "game/player/PlayerDefine.h"
#include "game/rewards/AchievementData.h"
#include "game/skills/SkillData.h"

namespace game {
namespace {

// Pays or refuses: a spend larger than what is owned changes nothing. A
// gain has no upper limit of its own; the sum holds at the int range.
void spend(int& purse, int value, const char* refusal) {
    // Widened before negating, because the negative of the smallest int does not fit an int. With
    // 30 owned, -50 is refused and -30 leaves 0.
    if (value < 0 && purse < -static_cast<long long>(value)) throw GameError(refusal);
    purse = engine::saturatingAdd(purse, value);
}

// Counters only grow: a negative step is refused before anything changes.
void count(int& counter, int value) {
    if (value < 0) throw GameError("INVALID_AMOUNT");
    counter = engine::saturatingAdd(counter, value);
}

int indexOf(const std::vector<int>& states, int state) {
    auto it = std::ranges::find(states, state);
    return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

template <class Raise>
void announce(Raise raise) {
    if (auto* hub = CounterFather::Instance()) (hub->*raise)();
}

}  // namespace

// hp, atk and def stay 0 here until a reCalStat derives them.
void PlayerData::initFirstTime() {
    name.clear();
    armorSlot = "ARMOR-KAIRO-WHITE|1";
    ringSlot = "RING-KAIRO-WHITE|2";
    amuletSlot = "AMULET-KAIRO-WHITE|3";
    shoeSlot = "SHOE-KAIRO-WHITE|4";
    pantsSlot = "PANTS-KAIRO-WHITE|5";
    gloverSlot = "GLOVER-KAIRO-WHITE|6";
    ruby = 100;
    gold = 1000;
    energy = 100;
    skip = 5;
    level = hp = exp = atk = def = speed = 0;
    dailyGift.assign(28, -1);
    totalIAPPurchared = 0;
    rewardIAPStackGift.assign(5, -1);
    rewardGrownGift.assign(3, -1);
    totalLevelPassed = totalKillMons = bestCombo = playCount = 0;
    firstDate = DatePassHelper::getNowString(DatePassHelper::DateFormat::ddMMyyyy);
    clickedRate = false;
    openCurrentVip();
}

void PlayerData::addGold(int value) {
    spend(gold, value, "NOT_ENOUGHT_GOLD");
    save();
    announce(&CounterFather::changeGold);
    onPurseChange();
}

void PlayerData::addRuby(int value) {
    spend(ruby, value, "NOT_ENOUGHT_RUBY");
    save();
    announce(&CounterFather::changeRuby);
    onPurseChange();
}

void PlayerData::addEnergy(int value) {
    spend(energy, value, "NOT_ENOUGHT_ENERGY");
    save();
    announce(&CounterFather::changeEnergy);
}

void PlayerData::addSkip(int value) {
    spend(skip, value, "NOT_ENOUGHT_SKIP");
    save();
    announce(&CounterFather::changeSkip);
}

int PlayerData::getNextLevelExp() const {
    if (level >= maxLevel) return -1;
    // level is 0-based while the curve rows start at 1: level 0 reads row 1 and level 98 reads row
    // 99, the last one.
    return links_.curve.getValueStat(level + 1, 3);
}

void PlayerData::addExp(int value) {
    engine::Log::info("addExp " + std::to_string(value));
    if (value < 0) throw GameError("INVALID_AMOUNT");
    if (level >= maxLevel) return;
    const int need = getNextLevelExp();
    // Reaching the need exactly also completes the level. With a need of 100 and 80 gathered, a
    // gain of 50 passes the level and hands 30 on to the next, while a gain of 20 hands on 0.
    if (static_cast<long long>(exp) + value < need) {
        exp += value;
    } else {
        // exp is below need, so the surplus is smaller than value and fits an int again.
        const int surplus = static_cast<int>(static_cast<long long>(exp) + value - need);
        exp = 0;
        ++level;
        // These three steps run once for each level passed, before the recursion, so a gain over
        // several levels skips none of them.
        links_.achievements.addDone("REACH-LEVEL", 1);
        refreshGrownGift();
        links_.skills.refreshConditions(level);
        addExp(surplus);  // the surplus may pass further levels; discarded at 99
        // Runs as the recursion unwinds, so level is already the final one. A gain over several
        // levels repeats it and the announcement, and listeners must bear repeated calls.
        reCalStat();
    }
    statChanged();
}

float PlayerData::getExpFloat() const {
    return static_cast<float>(exp) / static_cast<float>(getNextLevelExp());
}

int PlayerData::getExpPercent() const {
    // Widened because exp * 100 leaves the int range above 21474836. The division rounds down, so
    // 199 of 200 shows 99; at the top level exp is 0 and the result is 0 despite the need of -1.
    return static_cast<int>(static_cast<long long>(exp) * 100 / getNextLevelExp());
}

std::string PlayerData::getExpString() const {
    return CustomInt::toString(exp) + "/" + CustomInt::toString(getNextLevelExp());
}

// Each of the three steps saves by itself but announces nothing; the single signal waits until all
// stats are new, so listeners do not see a mix.
void PlayerData::reCalStat() {
    calHP();
    calAtk();
    calDEF();
    statChanged();
}

void PlayerData::calHP() {
    hp = calStat(IncreaTarget::HP, links_.curve.getHP(level), "ADD-HP");
    save();
}

void PlayerData::calAtk() {
    atk = calStat(IncreaTarget::ATK, links_.curve.getATK(level), "ADD-ATK");
    save();
}

void PlayerData::calDEF() {
    def = calStat(IncreaTarget::DEF, links_.curve.getDEF(level), "ADD-DEF");
    save();
}

void PlayerData::equippItem(MainItemType type, const std::string& key) {
    // Tested before the slot is written, so a refusal keeps the old item. Only the kind of
    // equipment is compared; whether the inventory holds the key is not asked.
    if (!keyFitsSlot(links_.items, type, key)) throw GameError("WRONG_SLOT");
    slotOf(type) = key;
    reCalStat();
}

void PlayerData::UnEquippItem(MainItemType type) {
    slotOf(type) = "EMPTY";
    reCalStat();
}

const MainItemInven* PlayerData::getItemByType(MainItemType type) const {
    const std::string& key = slotOf(type);
    if (key == "EMPTY") return nullptr;
    return links_.inventory.getMainItemByKey(key);
}

bool PlayerData::keyFitsSlot(const MainItemsDefine& items, MainItemType type, const std::string& key) {
    if (key == "EMPTY") return true;
    // The item code is the part before the bar: "RING-KAIRO-WHITE|2" is looked up as
    // "RING-KAIRO-WHITE". A key without a bar is looked up whole, and an unknown code fits no
    // slot.
    const MainItem* def = items.getMainByCode(key.substr(0, key.find('|')));
    return def && def->itemType == type;
}

bool PlayerData::isEquipped(MainItemType type, const std::string& key) const {
    return slotOf(type) == key;
}

const std::string& PlayerData::slotOf(MainItemType type) const {
    // Reuses the switch of the other overload, which only picks a field and writes nothing; the
    // result is const again for the caller.
    return const_cast<PlayerData*>(this)->slotOf(type);
}

std::string& PlayerData::slotOf(MainItemType type) {
    switch (type) {
        case MainItemType::ARMOR:
            return armorSlot;
        case MainItemType::RING:
            return ringSlot;
        case MainItemType::GLOVER:
            return gloverSlot;
        case MainItemType::AMULET:
            return amuletSlot;
        case MainItemType::PANTS:
            return pantsSlot;
        case MainItemType::SHOE:
            return shoeSlot;
    }
    return armorSlot;
}

void PlayerData::unlockNextGiftDay() {
    // Opens one day per call, the earliest locked one: 1, 0, -1, -1 becomes 1, 0, 0, -1. With none
    // locked, nothing changes or is saved.
    const int i = indexOf(dailyGift, -1);
    if (i == -1) return;
    dailyGift[static_cast<size_t>(i)] = 0;
    save();
}

void PlayerData::rewardDailyGift(int id) {
    markClaimed(dailyGift, id);
    save();
}

void PlayerData::markClaimed(std::vector<int>& states, int id) {
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    if (id < 0 || static_cast<size_t>(id) >= states.size()) throw GameError("NOT_EXIST");
    int& state = states[static_cast<size_t>(id)];
    // A locked gift opens first; a claimed one pays once.
    if (state != 0) throw GameError("FAIL");
    state = 1;
}

int PlayerData::getFirstLockGift() const {
    // Finds the first day not yet claimed, whether locked or open. The result is 0 both when that
    // is the first day and when all are claimed.
    auto it = std::ranges::find_if(dailyGift, [](int s) { return s == -1 || s == 0; });
    return it == dailyGift.end() ? 0 : static_cast<int>(it - dailyGift.begin());
}

int PlayerData::getCanRewarDaily() const {
    // Unlike getFirstLockGift, gives -1 when no day is open.
    return indexOf(dailyGift, 0);
}

void PlayerData::setName(const std::string& nameTxt) {
    // Counts characters rather than bytes, so accented letters do not shorten the allowed name.
    if (engine::codePointCount(nameTxt) > maxNameLength) throw GameError("NAME_TOO_LONG");
    name = nameTxt;
    save();
    announce(&CounterFather::changeName);
}

void PlayerData::addTotalKillMons(int value) {
    count(totalKillMons, value);
    save();
}

void PlayerData::addTotalPassLevel(int value) {
    count(totalLevelPassed, value);
    save();
}

void PlayerData::setBestCombo(int value) {
    // A lower combo leaves the record as it is, though the save still happens.
    bestCombo = std::max(bestCombo, value);
    save();
}

void PlayerData::increaPlayCount() {
    count(playCount, 1);
    save();
}

bool PlayerData::canShowRate() const {
    // True at 2, 5, 10, 15 and so on; the zero test is needed because 0 % 5 is 0 as well.
    return playCount != 0 && (playCount == 2 || playCount % 5 == 0);
}

std::string PlayerData::getGoldString() const {
    return CustomInt::toString(gold);
}
std::string PlayerData::getRubyString() const {
    return CustomInt::toString(ruby);
}

void PlayerData::statChanged() const {
    announce(&CounterFather::changePlayerStat);
}

}  // namespace game
