/*
 * Loads the chest kinds and refuses a table that a draw could not use. The number of records is
 * checked first, then each record against its position and the item catalogue.
 */
#include "game/chests/ChestsData.h"

#include <string>

#include "game/data/ContentLoader.h"
#include "game/data/ValueCheck.h"
#include "game/items/ItemType.h"
#include "game/items/MainItemsDefine.h"

namespace game {
namespace {

const std::string file = "items/ChestsData.json";

void checkChest(const Chest& chest, size_t i, const MainItemsDefine& items) {
    // ChestsData::chest uses the type as the index, so a record out of order would answer for
    // another kind.
    if (chest.type != static_cast<ChestType>(i))
        ContentLoader::fail(file, fieldAt("chests", i, "type") + ": must be " + std::to_string(i));
    for (ItemColor c : {chest.minColor, chest.maxColor})
        if (static_cast<int>(c) < 0 || static_cast<int>(c) >= itemColorCount)
            ContentLoader::fail(file, fieldAt("chests", i, "minColor") + ": not a rarity");
    // Equal ends pass, which gives a chest of a single rarity.
    if (chest.minColor > chest.maxColor)
        ContentLoader::fail(file, fieldAt("chests", i, "maxColor") + ": below minColor");
    // Needs an ordered range, hence after the checks above. drawChestItem can choose a material or
    // a scroll for any kind, so neither list may be empty.
    if (items.codesInRange(ItemType::RES, chest.minColor, chest.maxColor).empty())
        ContentLoader::fail(file, fieldAt("chests", i) + ": no material in the rarity range");
    if (items.codesInRange(ItemType::SCROLL, chest.minColor, chest.maxColor).empty())
        ContentLoader::fail(file, fieldAt("chests", i) + ": no scroll in the rarity range");
}

}  // namespace

void loadChestsData(const ContentLoader& loader, ChestsData& chests, const MainItemsDefine& items) {
    loader.load(file, chests);
    if (chests.chests.size() != Chests::kindCount)
        ContentLoader::fail(file, "chests: " + std::to_string(chests.chests.size()) + " records, needs 4");
    for (size_t i = 0; i < chests.chests.size(); ++i) checkChest(chests.chests[i], i, items);
}

}  // namespace game
