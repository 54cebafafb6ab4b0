#pragma once

#include <string>

#include "game/items/AttritionItemInven.h"
#include "game/items/ItemColor.h"
#include "game/items/MainItemInven.h"
#include "game/items/ResourceItemInven.h"
#include "game/items/ScrollItemInven.h"

namespace game {

class MainItemsDefine;

/// Makes owned-item records with fresh keys. Each kind has its own running
/// number in the preference store ("MAINITEM_ID", "RESITEM_ID",
/// "ATTRITEM_ID", "SCROLLITEM_ID"); making an item raises it first, so the
/// first item of a kind is number 1, and numbers are never reused. The
/// makers only create records: Inventory::pickUpAItem adds them.
class ItemFactory {
  public:
    static MainItemInven makeAMainItem(const std::string& code);
    static ResourceItemInven makeAResItem(const std::string& code, int number);
    /// The material at position `index` of the catalogue's material list.
    static ResourceItemInven makeAResItem(const MainItemsDefine& catalogue, int index, int number);
    static AttritionItemInven makeAAttrItem(const std::string& code, int number);
    static ScrollItemInven makeAScrollItem(const std::string& code);

    /// The description of part of an existing stack for sale: the stack's
    /// key and code with the amount to sell. Touches no counter.
    static ResourceItemInven makeASellRes(const std::string& key, const std::string& code, int number);
    static AttritionItemInven makeASellAtt(const std::string& key, const std::string& code, int number);

    /// A stack of 50 of a random material within the rarity range; the
    /// range must hold at least one material.
    static ResourceItemInven makeRandomResItem(const MainItemsDefine& catalogue, ItemColor minColor,
                                               ItemColor maxColor);
    /// One random scroll within the rarity range; the range must hold one.
    static ScrollItemInven makeRandomScrollItem(const MainItemsDefine& catalogue, ItemColor minColor,
                                                ItemColor maxColor);

    /// code + "|" + the next number of `counter`.
    static std::string nextKey(const std::string& counter, const std::string& code);
    /// The N of a key "CODE|N"; 0 when it ends in no positive number.
    static int keyNumber(const std::string& key);
    /// The largest key number a stored key or counter may hold: far beyond
    /// any player's items, and far enough below the int range that a
    /// counter never stops making new keys.
    static constexpr int maxKeyNumber = 1000000000;
    /// Raises `counter` to `atLeast` when it holds less, so the next key it
    /// makes is above every key numbered up to `atLeast`. A counter that
    /// holds no number or one above maxKeyNumber is damaged: it is set to
    /// `atLeast` too, with an error line.
    static void keepCounterAtLeast(const std::string& counter, int atLeast);
};

}  // namespace game
