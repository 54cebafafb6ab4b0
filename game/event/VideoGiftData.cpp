/*
 * Moves gift steps from locked to claimable to claimed, with unlockNext making the save for claim
 * as well.
 */
#include "game/event/VideoGiftData.h"

#include "game/data/GameError.h"
#include "game/data/ValueCheck.h"

namespace game {

std::string VideoGiftData::problem(const GameAssets&) const {
    return ValueCheck()
        .count("status", status.size(), stepCount, stepCount)
        .each("status", status, locked, claimed)
        .problem();
}

bool VideoGiftData::canReward(int id) const {
    return id >= 0 && static_cast<size_t>(id) < status.size() && status[static_cast<size_t>(id)] == claimable;
}

const Event::GiftSlot::Gift* VideoGiftData::claim(int id) {
    if (!canReward(id)) throw GameError("FAIL");
    status[static_cast<size_t>(id)] = claimed;
    unlockNext(id);
    // The gift list can be shorter than the states, so a step may be claimed and saved with
    // nothing to pay.
    return static_cast<size_t>(id) < gifts.size() ? &gifts[static_cast<size_t>(id)] : nullptr;
}

void VideoGiftData::unlockNext(int id) {
    size_t next = static_cast<size_t>(id) + 1;
    // Claiming step 6, the last of seven, gives next = 7, so nothing opens and the call only
    // saves.
    if (id >= 0 && next < status.size()) status[next] = claimable;
    save();
}

bool VideoGiftData::haveAReward() const {
    for (int state : status)
        if (state == claimable) return true;
    return false;
}

}  // namespace game
