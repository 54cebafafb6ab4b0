/*
 * Works out from a stored start moment whether a chest kind's free key is due. check leaves the
 * kind idle while takesPart refuses it, and otherwise grants the key or reports the seconds left.
 */
#include "game/chests/FreeKeyCountdown.h"

#include "game/data/DatePassHelper.h"
#include "game/items/Inventory.h"

namespace game {

bool FreeKeyCountdown::takesPart(ChestType type) const {
    if (!Chests::hasFreeKey(type)) return false;
    const auto i = static_cast<size_t>(Chests::index(type));
    return inventory_.getAllAttrByCode(Chests::keyCode[i]) <= 0 && inventory_.freeKey.at(i) == 0;
}

FreeKeyCountdown::State FreeKeyCountdown::check(ChestType type) {
    if (!takesPart(type)) return {};
    const std::string key = Chests::countDownKey(type);
    int passed = DatePassHelper::getSecPassed(key);
    // Nothing stored (-1) or a moment ahead of now: the period starts now.
    if (passed < 0) {
        restart(type);
        passed = 0;
    }
    const int duration = Chests::countDownSec[static_cast<size_t>(Chests::index(type))];
    // Strictly greater: silver at 600 seconds still counts with 0 remaining, and 601 grants.
    if (passed > duration) {
        // The stored moment is left alone, since the next period starts with restart once the key
        // is used.
        grant(type);
        return {State::Phase::Granted, 0};
    }
    return {State::Phase::Counting, duration - passed};
}

void FreeKeyCountdown::grant(ChestType type) {
    inventory_.addFreeKey(Chests::index(type), 1);
}

void FreeKeyCountdown::restart(ChestType type) {
    DatePassHelper::saveNowToPref(Chests::countDownKey(type), DatePassHelper::DateFormat::ddMMyyyyhhmmss);
}

}  // namespace game
