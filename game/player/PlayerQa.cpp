#include "game/player/PlayerQa.h"

#include "engine/store/Json.h"
#include "game/items/MainItemInven.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

DataHolder& root() {
    auto* data = DataHolder::Instance();
    if (!data) throw QaUsageError("no game running");
    return *data;
}
PlayerData& player() {
    return *root().playerData;
}
const PlayerDefine& curve() {
    return *root().playerDefine;
}

MainItemType slotArg(const std::string& arg) {
    return qa::toEnum<MainItemType>(arg, mainItemTypeNames());
}

// An index into one of the player's state arrays.
int indexArg(const std::string& arg, size_t size) {
    const int i = qa::toInt(arg);
    if (i < 0 || static_cast<size_t>(i) >= size) throw QaUsageError("index out of range: " + arg);
    return i;
}

int levelArg(const std::string& arg) {
    const int level = qa::toInt(arg);
    if (level < 0 || static_cast<size_t>(level) >= curve().playerStats.size())
        throw QaUsageError("level out of range: " + arg);
    return level;
}

// Operations without arguments.
template <class Fn>
void add0(QaRegistry& qa, const std::string& name, Fn fn) {
    qa.add(name, "", [fn](const Args& a) {
        qa::expectArgs(a, 0);
        return fn();
    });
}

// Operations taking one integer.
template <class Fn>
void addInt(QaRegistry& qa, const std::string& name, const std::string& usage, Fn fn) {
    qa.add(name, usage, [fn](const Args& a) {
        qa::expectArgs(a, 1);
        return fn(qa::toInt(a[0]));
    });
}

void registerCurrencies(QaRegistry& qa) {
    addInt(qa, "PlayerData.addGold", "AMOUNT", [](int v) { return player().addGold(v), qa::ok; });
    addInt(qa, "PlayerData.addRuby", "AMOUNT", [](int v) { return player().addRuby(v), qa::ok; });
    addInt(qa, "PlayerData.addEnergy", "AMOUNT", [](int v) { return player().addEnergy(v), qa::ok; });
    addInt(qa, "PlayerData.addSkip", "AMOUNT", [](int v) { return player().addSkip(v), qa::ok; });
    addInt(qa, "PlayerData.addExp", "AMOUNT", [](int v) { return player().addExp(v), qa::ok; });
    add0(qa, "PlayerData.getNextLevelExp", [] { return qa::text(player().getNextLevelExp()); });
    add0(qa, "PlayerData.getExpFloat", [] { return qa::text(player().getExpFloat()); });
    add0(qa, "PlayerData.getExpPercent", [] { return qa::text(player().getExpPercent()); });
    add0(qa, "PlayerData.getExpString", [] { return player().getExpString(); });
    add0(qa, "PlayerData.getGoldString", [] { return player().getGoldString(); });
    add0(qa, "PlayerData.getRubyString", [] { return player().getRubyString(); });
    add0(qa, "PlayerData.reCalStat", [] { return player().reCalStat(), qa::ok; });
    add0(qa, "PlayerData.getDamageBonus", [] { return qa::text(player().getDamageBonus()); });
}

void registerEquipment(QaRegistry& qa) {
    qa.add("PlayerData.equippItem", "SLOT KEY", [](const Args& a) {
        qa::expectArgs(a, 2);
        player().equippItem(slotArg(a[0]), a[1]);
        return qa::ok;
    });
    qa.add("PlayerData.UnEquippItem", "SLOT", [](const Args& a) {
        qa::expectArgs(a, 1);
        player().UnEquippItem(slotArg(a[0]));
        return qa::ok;
    });
    qa.add("PlayerData.getItemByType", "SLOT", [](const Args& a) {
        qa::expectArgs(a, 1);
        const MainItemInven* item = player().getItemByType(slotArg(a[0]));
        return item ? engine::json::write(*item) : std::string("none");
    });
    qa.add("PlayerData.isEquipped", "SLOT KEY", [](const Args& a) {
        qa::expectArgs(a, 2);
        return qa::text(player().isEquipped(slotArg(a[0]), a[1]));
    });
}

void registerGifts(QaRegistry& qa) {
    add0(qa, "PlayerData.unlockNextGiftDay", [] { return player().unlockNextGiftDay(), qa::ok; });
    qa.add("PlayerData.rewardDailyGift", "ID", [](const Args& a) {
        qa::expectArgs(a, 1);
        player().rewardDailyGift(indexArg(a[0], player().dailyGift.size()));
        return qa::ok;
    });
    add0(qa, "PlayerData.getFirstLockGift", [] { return qa::text(player().getFirstLockGift()); });
    add0(qa, "PlayerData.getCanRewarDaily", [] { return qa::text(player().getCanRewarDaily()); });
    add0(qa, "PlayerData.getCurrentVip", [] { return qa::text(player().getCurrentVip()); });
    qa.add("PlayerData.addTotalIAPPurchared", "POINTS", [](const Args& a) {
        qa::expectArgs(a, 1);
        player().addTotalIAPPurchared(qa::toFloat(a[0]));
        return qa::ok;
    });
    add0(qa, "PlayerData.refreshIapStackGift", [] { return player().refreshIapStackGift(), qa::ok; });
    add0(qa, "PlayerData.haveRewardIAPStack", [] { return qa::text(player().haveRewardIAPStack()); });
    add0(qa, "PlayerData.getFirstCanRewardIAP", [] { return qa::text(player().getFirstCanRewardIAP()); });
    add0(qa, "PlayerData.getFirstLockRewardIAP", [] { return qa::text(player().getFirstLockRewardIAP()); });
    qa.add("PlayerData.setRewardIAPStackGift", "INDEX STATE", [](const Args& a) {
        qa::expectArgs(a, 2);
        player().setRewardIAPStackGift(indexArg(a[0], player().rewardIAPStackGift.size()), qa::toInt(a[1]));
        return qa::ok;
    });
    add0(qa, "PlayerData.refreshGrownGift", [] { return player().refreshGrownGift(), qa::ok; });
    qa.add("PlayerData.canRewardGrownUp", "ID", [](const Args& a) {
        qa::expectArgs(a, 1);
        return qa::text(player().canRewardGrownUp(indexArg(a[0], player().rewardGrownGift.size())));
    });
    qa.add("PlayerData.rewardGrownUp", "ID", [](const Args& a) {
        qa::expectArgs(a, 1);
        player().rewardGrownUp(indexArg(a[0], player().rewardGrownGift.size()));
        return qa::ok;
    });
}

void registerCounters(QaRegistry& qa) {
    qa.add("PlayerData.setName", "NAME", [](const Args& a) {
        qa::expectArgs(a, 1);
        player().setName(a[0]);
        return qa::ok;
    });
    addInt(qa, "PlayerData.addTotalKillMons", "N",
           [](int v) { return player().addTotalKillMons(v), qa::ok; });
    addInt(qa, "PlayerData.addTotalPassLevel", "N",
           [](int v) { return player().addTotalPassLevel(v), qa::ok; });
    addInt(qa, "PlayerData.setBestCombo", "N", [](int v) { return player().setBestCombo(v), qa::ok; });
    add0(qa, "PlayerData.increaPlayCount", [] { return player().increaPlayCount(), qa::ok; });
    add0(qa, "PlayerData.canShowRate", [] { return qa::text(player().canShowRate()); });
}

void registerCurve(QaRegistry& qa) {
    addInt(qa, "PlayerDefine.getHP", "LEVEL", [](int l) { return qa::text(curve().getHP(l)); });
    addInt(qa, "PlayerDefine.getATK", "LEVEL", [](int l) { return qa::text(curve().getATK(l)); });
    addInt(qa, "PlayerDefine.getDEF", "LEVEL", [](int l) { return qa::text(curve().getDEF(l)); });
    qa.add("PlayerDefine.getEXP", "LEVEL", [](const Args& a) {
        qa::expectArgs(a, 1);
        return qa::text(curve().getEXP(levelArg(a[0])));
    });
    qa.add("PlayerDefine.getValueStat", "LEVEL TYPE", [](const Args& a) {
        qa::expectArgs(a, 2);
        const int level = levelArg(a[0]);
        try {
            return qa::text(curve().getValueStat(level, qa::toInt(a[1])));
        } catch (const std::logic_error&) {  // no such value in the row
            throw QaUsageError("row " + a[0] + " has no value " + a[1]);
        }
    });
}

}  // namespace

void registerPlayerQa(QaRegistry& qa) {
    registerCurrencies(qa);
    registerEquipment(qa);
    registerGifts(qa);
    registerCounters(qa);
    registerCurve(qa);
}

}  // namespace game
