/*
 * Binds console operation names to calls on the live PlayerData and PlayerDefine. A handler first
 * checks its argument count, then converts the text arguments, then makes the call and returns the
 * result as text, or qa::ok when there is nothing to show. Malformed indexes and levels are
 * refused here with QaUsageError, while rules about the values themselves stay with the player's
 * methods, which throw GameError. The handlers keep references to the player and the curve, so
 * both must outlive the registry.
 */
#include "game/player/PlayerQa.h"

#include "engine/store/Json.h"
#include "game/items/MainItemInven.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

// The slot operations share this conversion, so they accept the same names, those of
// mainItemTypeNames().
MainItemType slotArg(const std::string& arg) {
    return qa::toEnum<MainItemType>(arg, mainItemTypeNames());
}

// An index into one of the player's state arrays.
int indexArg(const std::string& arg, size_t size) {
    // The sign is tested before the cast, because a negative int turned into size_t would become a
    // huge number. With a size of 7, indexes 0 to 6 pass and 7 is refused.
    const int i = qa::toInt(arg);
    if (i < 0 || static_cast<size_t>(i) >= size) throw QaUsageError("index out of range: " + arg);
    return i;
}

// Bounds a level by the number of rows in the loaded curve, so the `at` in getValueStat cannot
// fail on the row. Row 0 is accepted here as well.
int levelArg(const PlayerDefine& curve, const std::string& arg) {
    const int level = qa::toInt(arg);
    if (level < 0 || static_cast<size_t>(level) >= curve.playerStats.size())
        throw QaUsageError("level out of range: " + arg);
    return level;
}

// Operations without arguments.
template <class Fn>
void add0(QaRegistry& qa, const std::string& name, Fn fn) {
    // `fn` is captured by copy because the handler runs long after this function has returned. The
    // count is checked before the call, so a command with stray arguments changes nothing.
    qa.add(name, "", [fn](const Args& a) {
        qa::expectArgs(a, 0);
        return fn();
    });
}

// Operations taking one integer.
template <class Fn>
void addInt(QaRegistry& qa, const std::string& name, const std::string& usage, Fn fn) {
    // The conversion happens before `fn` runs, so text that does not convert never reaches the
    // player. No range is applied: zero and negative numbers are passed on as they are.
    qa.add(name, usage, [fn](const Args& a) {
        qa::expectArgs(a, 1);
        return fn(qa::toInt(a[0]));
    });
}

void registerCurrencies(QaRegistry& qa, PlayerData& player) {
    // The comma operator makes the call for its effect and then yields qa::ok as the handler's
    // result. If the call throws, qa::ok is not reached and the operation does not report success.
    addInt(qa, "PlayerData.addGold", "AMOUNT", [&player](int v) { return player.addGold(v), qa::ok; });
    addInt(qa, "PlayerData.addRuby", "AMOUNT", [&player](int v) { return player.addRuby(v), qa::ok; });
    addInt(qa, "PlayerData.addEnergy", "AMOUNT", [&player](int v) { return player.addEnergy(v), qa::ok; });
    addInt(qa, "PlayerData.addSkip", "AMOUNT", [&player](int v) { return player.addSkip(v), qa::ok; });
    addInt(qa, "PlayerData.addExp", "AMOUNT", [&player](int v) { return player.addExp(v), qa::ok; });
    add0(qa, "PlayerData.getNextLevelExp", [&player] { return qa::text(player.getNextLevelExp()); });
    add0(qa, "PlayerData.getExpFloat", [&player] { return qa::text(player.getExpFloat()); });
    add0(qa, "PlayerData.getExpPercent", [&player] { return qa::text(player.getExpPercent()); });
    add0(qa, "PlayerData.getExpString", [&player] { return player.getExpString(); });
    add0(qa, "PlayerData.getGoldString", [&player] { return player.getGoldString(); });
    add0(qa, "PlayerData.getRubyString", [&player] { return player.getRubyString(); });
    add0(qa, "PlayerData.reCalStat", [&player] { return player.reCalStat(), qa::ok; });
    // Shows only what equipment adds to attack, with percentages taken from the level's base. With
    // base 200, an ADD of 10 and a PERCENT of 5 give 10 + 10 = 20.
    add0(qa, "PlayerData.getDamageBonus", [&player] { return qa::text(player.getDamageBonus()); });
}

void registerEquipment(QaRegistry& qa, PlayerData& player) {
    qa.add("PlayerData.equippItem", "SLOT KEY", [&player](const Args& a) {
        qa::expectArgs(a, 2);
        player.equippItem(slotArg(a[0]), a[1]);
        return qa::ok;
    });
    qa.add("PlayerData.UnEquippItem", "SLOT", [&player](const Args& a) {
        qa::expectArgs(a, 1);
        player.UnEquippItem(slotArg(a[0]));
        return qa::ok;
    });
    qa.add("PlayerData.getItemByType", "SLOT", [&player](const Args& a) {
        qa::expectArgs(a, 1);
        // The pointer is null when no item is found for the slot; the text "none" then stands in
        // for the JSON of the item.
        const MainItemInven* item = player.getItemByType(slotArg(a[0]));
        return item ? engine::json::write(*item) : std::string("none");
    });
    qa.add("PlayerData.isEquipped", "SLOT KEY", [&player](const Args& a) {
        qa::expectArgs(a, 2);
        return qa::text(player.isEquipped(slotArg(a[0]), a[1]));
    });
}

void registerGifts(QaRegistry& qa, PlayerData& player) {
    add0(qa, "PlayerData.unlockNextGiftDay", [&player] { return player.unlockNextGiftDay(), qa::ok; });
    qa.add("PlayerData.rewardDailyGift", "ID", [&player](const Args& a) {
        qa::expectArgs(a, 1);
        // The array size is read when the command runs, not at registration, so the bound follows
        // the array if it is filled or extended later.
        player.rewardDailyGift(indexArg(a[0], player.dailyGift.size()));
        return qa::ok;
    });
    add0(qa, "PlayerData.getFirstLockGift", [&player] { return qa::text(player.getFirstLockGift()); });
    add0(qa, "PlayerData.getCanRewarDaily", [&player] { return qa::text(player.getCanRewarDaily()); });
    add0(qa, "PlayerData.getCurrentVip", [&player] { return qa::text(player.getCurrentVip()); });
    qa.add("PlayerData.addTotalIAPPurchared", "POINTS", [&player](const Args& a) {
        qa::expectArgs(a, 1);
        // Points are a float, so fractions are accepted. A negative or NaN value is refused by the
        // player with "INVALID_AMOUNT" before the total changes.
        player.addTotalIAPPurchared(qa::toFloat(a[0]));
        return qa::ok;
    });
    // Unlike the getters after it, this one writes: it can turn the current tier's state from 1
    // back to 0, and it saves either way.
    add0(qa, "PlayerData.refreshIapStackGift", [&player] { return player.refreshIapStackGift(), qa::ok; });
    add0(qa, "PlayerData.haveRewardIAPStack", [&player] { return qa::text(player.haveRewardIAPStack()); });
    add0(qa, "PlayerData.getFirstCanRewardIAP",
         [&player] { return qa::text(player.getFirstCanRewardIAP()); });
    add0(qa, "PlayerData.getFirstLockRewardIAP",
         [&player] { return qa::text(player.getFirstLockRewardIAP()); });
    qa.add("PlayerData.setRewardIAPStackGift", "INDEX STATE", [&player](const Args& a) {
        qa::expectArgs(a, 2);
        // Only the index is checked here; a state outside -1..1 is refused by the player's method.
        player.setRewardIAPStackGift(indexArg(a[0], player.rewardIAPStackGift.size()), qa::toInt(a[1]));
        return qa::ok;
    });
    add0(qa, "PlayerData.refreshGrownGift", [&player] { return player.refreshGrownGift(), qa::ok; });
    qa.add("PlayerData.canRewardGrownUp", "ID", [&player](const Args& a) {
        qa::expectArgs(a, 1);
        return qa::text(player.canRewardGrownUp(indexArg(a[0], player.rewardGrownGift.size())));
    });
    qa.add("PlayerData.rewardGrownUp", "ID", [&player](const Args& a) {
        qa::expectArgs(a, 1);
        player.rewardGrownUp(indexArg(a[0], player.rewardGrownGift.size()));
        return qa::ok;
    });
}

void registerCounters(QaRegistry& qa, PlayerData& player) {
    qa.add("PlayerData.setName", "NAME", [&player](const Args& a) {
        qa::expectArgs(a, 1);
        player.setName(a[0]);
        return qa::ok;
    });
    addInt(qa, "PlayerData.addTotalKillMons", "N",
           [&player](int v) { return player.addTotalKillMons(v), qa::ok; });
    addInt(qa, "PlayerData.addTotalPassLevel", "N",
           [&player](int v) { return player.addTotalPassLevel(v), qa::ok; });
    addInt(qa, "PlayerData.setBestCombo", "N", [&player](int v) { return player.setBestCombo(v), qa::ok; });
    add0(qa, "PlayerData.increaPlayCount", [&player] { return player.increaPlayCount(), qa::ok; });
    add0(qa, "PlayerData.canShowRate", [&player] { return qa::text(player.canShowRate()); });
}

void registerCurve(QaRegistry& qa, const PlayerDefine& curve) {
    // The three base stats come from a formula and not from a row, so they need no levelArg. A
    // base of 100 growing 10 percent gives 133 at level 3 (100 x 1.331, truncated).
    addInt(qa, "PlayerDefine.getHP", "LEVEL", [&curve](int l) { return qa::text(curve.getHP(l)); });
    addInt(qa, "PlayerDefine.getATK", "LEVEL", [&curve](int l) { return qa::text(curve.getATK(l)); });
    addInt(qa, "PlayerDefine.getDEF", "LEVEL", [&curve](int l) { return qa::text(curve.getDEF(l)); });
    qa.add("PlayerDefine.getEXP", "LEVEL", [&curve](const Args& a) {
        qa::expectArgs(a, 1);
        return qa::text(curve.getEXP(levelArg(curve, a[0])));
    });
    qa.add("PlayerDefine.getValueStat", "LEVEL TYPE", [&curve](const Args& a) {
        qa::expectArgs(a, 2);
        // Converted outside the try, so a bad level keeps its own message and is not reported as a
        // missing value.
        const int level = levelArg(curve, a[0]);
        try {
            return qa::text(curve.getValueStat(level, qa::toInt(a[1])));
        } catch (const std::logic_error&) {  // no such value in the row
            throw QaUsageError("row " + a[0] + " has no value " + a[1]);
        }
    });
}

}  // namespace

// `curve` serves only the PlayerDefine operations; player operations such as getDamageBonus reach
// their curve through the player itself.
void registerPlayerQa(QaRegistry& qa, PlayerData& player, const PlayerDefine& curve) {
    registerCurrencies(qa, player);
    registerEquipment(qa, player);
    registerGifts(qa, player);
    registerCounters(qa, player);
    registerCurve(qa, curve);
}

}  // namespace game
