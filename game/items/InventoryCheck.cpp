// What a stored inventory must hold to be played with.
#include <algorithm>
#include <set>

#include "game/data/GameAssets.h"
#include "game/data/ValueCheck.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"

namespace game {
namespace {

/// Every stack of `list` names a known code and holds 0..100 (an emptied
/// stack waits at 0 for the next clear).
template <class Stack, class Known>
void checkStacks(ValueCheck& c, const std::string& list, const std::vector<Stack>& stacks, Known known) {
    // Stops after the first stack that fails, as the remaining ones could not change the verdict.
    for (size_t i = 0; i < stacks.size() && !c.failed(); ++i) {
        // `known` is the catalogue lookup for this kind of stack; a null result means the code is
        // not there.
        c.require(known(stacks[i].code) != nullptr, fieldAt(list, i, "code"), "unknown code");
        c.range(fieldAt(list, i, "number"), stacks[i].number, 0, Inventory::maxStack);
    }
}

// Keys of one kind are unique, not empty, and numbered no higher than a
// key counter goes.
template <class Record>
void checkKeys(ValueCheck& c, const std::string& list, const std::vector<Record>& records) {
    // A fresh set for each call, so keys are compared within one list; the same key in two
    // different lists passes.
    std::set<std::string> keys;
    for (size_t i = 0; i < records.size() && !c.failed(); ++i) {
        const std::string field = fieldAt(list, i, "key");
        // insert() reports false in `second` when the key is already in the set, which is how a
        // repeat shows. The limit is the same one at which Inventory::addUnderOwnKey replaces a
        // key.
        c.require(!records[i].key.empty(), field, "empty")
            .require(keys.insert(records[i].key).second, field, "a second item with this key")
            .require(ItemFactory::keyNumber(records[i].key) <= ItemFactory::maxKeyNumber, field,
                     "numbered above 1000000000");
    }
}

}  // namespace

std::string Inventory::problem(const GameAssets& content) const {
    const MainItemsDefine& items = *content.mainItemsDefine;
    ValueCheck c;
    // The open-slot counts are bounded by the stored maxSlotMainItem, itself at most 52. Each is
    // raised to at least 0 before the cast, since a negative one would become a huge size_t and
    // let a list of nearly unlimited length through. Materials and scrolls are counted together:
    // 12 stacks and 7 scrolls fill 19 slots. Key stacks are held to maxKeyStacks, not to their
    // open-slot count.
    c.range("maxSlotMainItem", maxSlotMainItem, 0, gridCells)
        .range("currentOpenSlotMainItem", currentOpenSlotMainItem, 0, maxSlotMainItem)
        .range("currentOpenSlotResource", currentOpenSlotResource, 0, maxSlotMainItem)
        .range("currentOpenSlotAttrition", currentOpenSlotAttrition, 0, maxSlotMainItem)
        .count("mainItems", mainItems.size(), 0, static_cast<size_t>(std::max(currentOpenSlotMainItem, 0)))
        .count("resourceItems and scrollItems", resourceItems.size() + scrollItems.size(), 0,
               static_cast<size_t>(std::max(currentOpenSlotResource, 0)))
        .count("attritionItems", attritionItems.size(), 0, maxKeyStacks)
        .count("freeKey", freeKey.size(), 3, 3)
        .each("freeKey", freeKey, 0, 1);
    checkKeys(c, "mainItems", mainItems);
    checkKeys(c, "scrollItems", scrollItems);
    checkKeys(c, "resourceItems", resourceItems);
    checkKeys(c, "attritionItems", attritionItems);
    // Skipped altogether if an earlier check has failed.
    for (size_t i = 0; i < mainItems.size() && !c.failed(); ++i) {
        c.require(items.getMainByCode(mainItems[i].code) != nullptr, fieldAt("mainItems", i, "code"),
                  "unknown code");
        c.range(fieldAt("mainItems", i, "level"), mainItems[i].level, 0, MainItemInven::maxLevel);
    }
    for (size_t i = 0; i < scrollItems.size() && !c.failed(); ++i)
        c.require(items.getScrollByCode(scrollItems[i].code) != nullptr, fieldAt("scrollItems", i, "code"),
                  "unknown code");
    // Materials and keys each have their own lookup, so a key's code among the materials passes
    // only if the material lookup knows it.
    checkStacks(c, "resourceItems", resourceItems,
                [&](const std::string& code) { return items.getResByCode(code); });
    checkStacks(c, "attritionItems", attritionItems,
                [&](const std::string& code) { return items.getAttrByCode(code); });
    return c.problem();
}

}  // namespace game
