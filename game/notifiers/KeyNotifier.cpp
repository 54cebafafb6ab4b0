/*
 * Counts one for a waiting free key and one for each kind of chest key held, however many of that
 * kind there are.
 */
#include "game/notifiers/KeyNotifier.h"

#include "game/chests/ChestType.h"
#include "game/items/Inventory.h"

namespace game {

void KeyNotifier::setUI() {
    counter = inventory_.hasFreeKey() ? 1 : 0;
    for (const std::string& code : Chests::keyCode) counter += inventory_.getAllAttrByCode(code) > 0;
    showDot();
}

void refreshKeyNotifiers() {
    if (auto* dot = AccessoriesNotifier::Instance()) dot->refresh();
    if (auto* dot = TreasureNotifier::Instance()) dot->refresh();
}

}  // namespace game
