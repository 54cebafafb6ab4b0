/*
 * Decides whether a play may start and charges its energy: play() checks the free resource slots
 * first, while onIgnore() goes straight to the same payment.
 */
#include "game/battle/flow/PlayPath.h"

#include "game/data/GameError.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {

PlayPath::Outcome PlayPath::play() {
    // Exactly freeSlotsNeeded free slots is enough; with fewer, no energy is spent.
    if (inventory_.getFreeSlotResource() < freeSlotsNeeded) {
        checkSlotFrom = "PLAY";
        return Outcome::OutOfSlots;
    }
    return pay();
}

PlayPath::Outcome PlayPath::onIgnore() {
    return pay();
}

PlayPath::Outcome PlayPath::pay() {
    // Only GameError becomes an outcome; another exception would leave before the play is counted.
    try {
        player_.addEnergy(-energyCost);
    } catch (const GameError&) {
        // addEnergy refuses before it changes anything; nothing is counted either.
        return Outcome::NotEnoughEnergy;
    }
    player_.increaPlayCount();
    return Outcome::Started;
}

}  // namespace game
