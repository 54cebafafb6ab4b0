#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/DataModel.h"
#include "game/items/IncreaTarget.h"
#include "game/items/MainItemType.h"

namespace game {

class AchievementData;
class Inventory;
class MainItemInven;
class MainItemsDefine;
class PlayerDefine;
class SkillData;
namespace Event {
class GrownGiftDefine;
}

/// The player record: name, currencies, experience and level, derived
/// stats, equipment slots and gift states. Every changing operation saves,
/// then announces the change on CounterFather when a hub exists. Refusals
/// throw GameError before anything changes. Gift states: -1 locked,
/// 0 claimable, 1 claimed.
class PlayerData : public StateModel<PlayerData> {
  public:
    static constexpr int maxLevel = 99;
    /// The most characters a name holds, as the name field lets a player type.
    static constexpr int maxNameLength = 16;

    /// The models the record's rules read, handed by the GameAssets that
    /// owns them all.
    struct Links {
        const PlayerDefine& curve;  // stats and experience of each level, the VIP points
        const MainItemsDefine& items;
        const Inventory& inventory;  // the owned items behind the slot keys
        SkillData& skills;           // passive skills; a new level opens conditions
        AchievementData& achievements;
        const Event::GrownGiftDefine& grownGifts;
    };
    explicit PlayerData(const Links& links) : links_(links) {}

    std::string name;
    std::string armorSlot = "EMPTY";  // key of the owned item in the slot, or "EMPTY"
    std::string gloverSlot = "EMPTY";
    std::string ringSlot = "EMPTY";
    std::string amuletSlot = "EMPTY";
    std::string pantsSlot = "EMPTY";
    std::string shoeSlot = "EMPTY";
    int ruby = 0;
    int gold = 0;
    int energy = 0;
    int skip = 0;
    int level = 0;  // 0-based; screens show level + 1
    int hp = 0;     // derived by reCalStat
    int exp = 0;    // gathered within the current level
    int atk = 0;
    int def = 0;
    int speed = 0;                        // read by no rule
    std::vector<int> dailyGift;           // 28 days
    float totalIAPPurchared = 0;          // VIP purchase points
    std::vector<int> rewardIAPStackGift;  // one per VIP tier
    std::vector<int> rewardGrownGift;     // one per level-growth gift
    int totalLevelPassed = 0;
    std::string firstDate;  // "MM/dd/yyyy"
    int totalKillMons = 0;
    int bestCombo = 0;
    int curVip = 0;  // -1 below the first tier
    bool clickedRate = false;
    int playCount = 0;

    std::string storageKey() const override { return "PlayerData"; }
    /// 1000 gold, 100 rubies, 100 energy, 5 skips, the WHITE starter items
    /// in their slots, every gift locked, firstDate today. Does not save.
    void initFirstTime() override;

    // Currencies. A negative value larger than what is owned refuses with
    // "NOT_ENOUGHT_GOLD" / "NOT_ENOUGHT_RUBY" / "NOT_ENOUGHT_ENERGY" /
    // "NOT_ENOUGHT_SKIP". There is no upper limit: a sum beyond the int
    // range holds at its largest value.
    void addGold(int value);
    void addRuby(int value);
    /// Raised after every change of the gold or the rubies, once the counters
    /// have been told: what the player can afford may have changed.
    engine::Signal<> onPurseChange;
    void addEnergy(int value);
    void addSkip(int value);

    /// Experience to complete the current level; -1 at the top level.
    int getNextLevelExp() const;
    /// Adds experience ("INVALID_AMOUNT" for a negative value); a gain may pass several levels, the surplus
    /// carrying over, up to level 99 where further experience is discarded. A gain within the level is kept
    /// in memory and stored by the next save.
    void addExp(int value);
    float getExpFloat() const;
    int getExpPercent() const;
    std::string getExpString() const;

    /// Recomputes hp, atk and def from the level, the equipped items and the
    /// passive skills, saves, and announces the stats.
    void reCalStat();
    void calHP();
    void calAtk();
    void calDEF();
    /// The attack equipment adds over the level's base attack, every bonus
    /// counted against the base; passive skills not included.
    int getDamageBonus() const;

    /// Puts `key` into the slot and recomputes the stats (saves). A key of
    /// equipment of another slot (or of no equipment) refuses with
    /// "WRONG_SLOT".
    void equippItem(MainItemType type, const std::string& key);
    void UnEquippItem(MainItemType type);
    /// The owned item in the slot; nullptr for "EMPTY" or a key nobody owns
    /// (a sold piece), which every stat computation treats as empty.
    const MainItemInven* getItemByType(MainItemType type) const;
    bool isEquipped(MainItemType type, const std::string& key) const;
    const std::string& slotOf(MainItemType type) const;
    /// "EMPTY", or the key of a piece of equipment that goes into that slot.
    static bool keyFitsSlot(const MainItemsDefine& items, MainItemType type, const std::string& key);

    // Daily gifts.
    void unlockNextGiftDay();
    /// Marks an open gift claimed; "NOT_EXIST" outside the 28 days, "FAIL"
    /// for a locked or claimed one.
    void rewardDailyGift(int id);
    int getFirstLockGift() const;
    int getCanRewarDaily() const;

    // VIP tiers.
    int getCurrentVip() const;
    void addTotalIAPPurchared(float value);
    /// Reopens the claimed gift of the current tier (once per new day).
    void refreshIapStackGift();
    bool haveRewardIAPStack() const;
    int getFirstCanRewardIAP() const;
    int getFirstLockRewardIAP() const;
    void setRewardIAPStackGift(int index, int value);

    // Level-growth gifts.
    void refreshGrownGift();
    bool canRewardGrownUp(int id) const;
    /// As rewardDailyGift, for a level-growth gift.
    void rewardGrownUp(int id);

    // Counters and texts. The counters refuse a negative step with
    // "INVALID_AMOUNT" and hold at the int range.
    /// A name longer than maxNameLength characters refuses with "NAME_TOO_LONG".
    void setName(const std::string& nameTxt);
    void addTotalKillMons(int value);
    void addTotalPassLevel(int value);
    void setBestCombo(int value);
    void increaPlayCount();
    bool canShowRate() const;
    std::string getGoldString() const;
    std::string getRubyString() const;

    /// A name of at most maxNameLength characters; currencies, counters and
    /// experience not negative, the experience below what completes its
    /// level, level 0..99, the gift arrays of their lengths with states
    /// -1..1, each slot empty or holding equipment of that slot.
    std::string problem(const GameAssets& content) const override;
    /// Experience that completes its stored level (the level curve asked for
    /// more when it was earned) is kept just below the level's need, and
    /// experience at the top level goes: the record stays the player's.
    bool mendStored() override;

    template <class F>
    void fields(F& f) {
        f("name", name);
        f("armorSlot", armorSlot);
        f("gloverSlot", gloverSlot);
        f("ringSlot", ringSlot);
        f("amuletSlot", amuletSlot);
        f("pantsSlot", pantsSlot);
        f("shoeSlot", shoeSlot);
        f("ruby", ruby);
        f("gold", gold);
        f("energy", energy);
        f("skip", skip);
        f("level", level);
        f("hp", hp);
        f("exp", exp);
        f("atk", atk);
        f("def", def);
        f("speed", speed);
        f("dailyGift", dailyGift);
        f("totalIAPPurchared", totalIAPPurchared);
        f("rewardIAPStackGift", rewardIAPStackGift);
        f("rewardGrownGift", rewardGrownGift);
        f("totalLevelPassed", totalLevelPassed);
        f("firstDate", firstDate);
        f("totalKillMons", totalKillMons);
        f("bestCombo", bestCombo);
        f("curVip", curVip);
        f("clickedRate", clickedRate);
        f("playCount", playCount);
    }

  private:
    Links links_;

    std::string& slotOf(MainItemType type);
    static void markClaimed(std::vector<int>& states, int id);
    int calStat(IncreaTarget target, int base, const char* passiveSkill) const;
    void openCurrentVip();
    void statChanged() const;
};

}  // namespace game
