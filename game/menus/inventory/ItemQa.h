#pragma once

#include <string>

#include "game/data/QaRegistry.h"

namespace game {

struct GameAssets;

/// Console operations of Inventory, MainItemsDefine, MainItemInven and
/// ScrollItemInven (addressed by the owned item's key), ItemFactory and the
/// slot extension, under their own names. Sales and slot purchases pay
/// through the economy over `assets`' models.
void registerItemQa(QaRegistry& qa, GameAssets& assets);

/// Gives `count` of an item as a battle reward would: makes the record with
/// ItemFactory and picks it up. kind is main|res|scroll|key; equipment and
/// scrolls come one record per unit, materials and keys as one stack of
/// `count`. Returns "ok"; an unknown kind or code throws QaUsageError, a
/// count below 1 refuses with GameError "INVALID_AMOUNT". A full inventory
/// drops what does not fit.
std::string giveItem(const std::string& kind, const std::string& code, int count);

}  // namespace game
