// What a stored player record must hold to be played with.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/TextMeasure.h"
#include "game/data/GameAssets.h"
#include "game/data/ValueCheck.h"
#include "game/event/DailyGiftDefine.h"
#include "game/event/GrownGiftDefine.h"
#include "game/event/VipGiftDefine.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/PlayerData.h"

namespace game {

bool PlayerData::mendStored() {
    if (level < 0 || level > maxLevel || exp < 0) return false;  // the check refuses these
    const int kept = level == maxLevel ? 0 : std::min(exp, getNextLevelExp() - 1);
    if (kept == exp) return false;
    engine::Log::error("PlayerData: exp " + std::to_string(exp) + " is more than level " +
                       std::to_string(level + 1) + " holds; kept at " + std::to_string(kept));
    exp = kept;
    return true;
}

std::string PlayerData::problem(const GameAssets& content) const {
    // What completes the stored level; -1 at the top or outside the levels.
    const int need = level >= 0 && level < maxLevel ? getNextLevelExp() : -1;
    ValueCheck c;
    c.require(engine::codePointCount(name) <= maxNameLength, "name",
              "longer than " + std::to_string(maxNameLength) + " characters")
        .range("ruby", ruby, 0, INT_MAX)
        .range("gold", gold, 0, INT_MAX)
        .range("energy", energy, 0, INT_MAX)
        .range("skip", skip, 0, INT_MAX)
        .range("level", level, 0, maxLevel)
        .range("exp", exp, 0, INT_MAX)
        // What is gathered within a level stays below what completes it: a
        // gain that reaches it has passed the level already.
        .require(need == -1 || exp < need, "exp", "completes its level (" + std::to_string(need) + ")")
        // The top level keeps no experience: a gain there is discarded.
        .require(level != maxLevel || exp == 0, "exp", "must be 0 at the top level")
        .count("dailyGift", dailyGift.size(), Event::DailyGiftDefine::dayCount,
               Event::DailyGiftDefine::dayCount)
        .each("dailyGift", dailyGift, -1, 1)
        .require(std::isfinite(totalIAPPurchared) && totalIAPPurchared >= 0, "totalIAPPurchared",
                 "must be 0 or more")
        .count("rewardIAPStackGift", rewardIAPStackGift.size(), Event::VipGiftDefine::tierCount,
               Event::VipGiftDefine::tierCount)
        .each("rewardIAPStackGift", rewardIAPStackGift, -1, 1)
        .count("rewardGrownGift", rewardGrownGift.size(), Event::GrownGiftDefine::giftCount,
               Event::GrownGiftDefine::giftCount)
        .each("rewardGrownGift", rewardGrownGift, -1, 1)
        .range("totalLevelPassed", totalLevelPassed, 0, INT_MAX)
        .range("totalKillMons", totalKillMons, 0, INT_MAX)
        .range("bestCombo", bestCombo, 0, INT_MAX)
        .range("curVip", curVip, -1, Event::VipGiftDefine::tierCount - 1)
        .range("playCount", playCount, 0, INT_MAX);
    const auto& names = mainItemTypeNames();
    for (size_t slot = 0; slot < names.size(); ++slot) {
        const auto type = static_cast<MainItemType>(slot);
        std::string field;  // "armorSlot" for ARMOR
        for (char ch : names[slot])
            field.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
        c.require(keyFitsSlot(*content.mainItemsDefine, type, slotOf(type)), field + "Slot",
                  "neither \"EMPTY\" nor equipment of that slot");
    }
    return c.problem();
}

}  // namespace game
