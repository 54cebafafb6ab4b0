/*
 * Registers named commands that read and change the item systems, and gives items on request.
 * Handlers turn text arguments into keys, codes, numbers or enum values and answer with text;
 * QaUsageError reports a request that cannot be carried out as written, GameError a refusal in the
 * game's own terms. Lookups go to the running game's DataHolder at each call, while selling,
 * buying slots and upgrading use objects built from the assets at registration. Both must
 * therefore refer to the same player and inventory, or a key found in one would be acted on in the
 * other.
 */
#include "game/menus/inventory/ItemQa.h"

#include <memory>

#include "engine/store/Json.h"
#include "game/data/GameAssets.h"
#include "game/data/GameError.h"
#include "game/economy/InventoryTrade.h"
#include "game/economy/ItemUpgrade.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

// qa::toEnum is given only the argument and one of these lists, so a name's position has to stand
// for its value: each list must keep the order of its enum, and a new enum value needs its name
// here.
const std::vector<std::string> colourNames = {"WHITE", "GREEN", "BLUE", "PINK", "YELLOW", "RED"};
const std::vector<std::string> typeNames = {"MAIN", "SCROLL", "RES", "ATTRITION"};
const std::vector<std::string> extendNames = {"MAIN", "MATERIAL", "ATTRITION"};

DataHolder& root() {
    auto* data = DataHolder::Instance();
    if (!data) throw QaUsageError("no game running");
    return *data;
}
// Looked up afresh on each call, so a handler can be registered before a game is running; until
// then it answers with the usage error from root.
Inventory& inventory() {
    return *root().inventory;
}
const MainItemsDefine& catalogue() {
    return *root().mainItemsDefine;
}

ItemColor colourArg(const std::string& arg) {
    return qa::toEnum<ItemColor>(arg, colourNames);
}

// A missing record is a normal answer here and prints as none. ownedMain and ownedScroll throw
// instead, because their callers need a record to work on.
template <class T>
std::string jsonOrNone(const T* record) {
    return record ? engine::json::write(*record) : std::string("none");
}

// Gives the record inside the inventory and not a copy, so that an upgrade acts on the owned piece
// itself. Use the reference within the one command and do not keep it.
MainItemInven& ownedMain(const std::string& key) {
    MainItemInven* item = inventory().getMainItemByKey(key);
    if (!item) throw QaUsageError("no owned equipment " + key);
    return *item;
}

ScrollItemInven& ownedScroll(const std::string& key) {
    ScrollItemInven* item = inventory().getScrollByKey(key);
    if (!item) throw QaUsageError("no owned scroll " + key);
    return *item;
}

// Sells whatever owns `key`: equipment and scrolls whole, `number` of a stack.
std::string sell(InventoryTrade& trade, const Args& a) {
    if (a.empty() || a.size() > 2) throw QaUsageError("expected KEY [NUMBER]");
    Inventory& inv = inventory();
    const std::string& key = a[0];
    // KEY alone gives 1 and KEY 3 gives 3; the number matters only once the key turns out to
    // belong to a stack.
    const int number = a.size() == 2 ? qa::toInt(a[1]) : 1;
    // The four lists are tried in turn and the first one that knows the key decides the kind of
    // sale.
    if (const auto* m = inv.getMainItemByKey(key)) {
        // The trade gets a copy, so its argument stays intact even if the sale removes the owned
        // record.
        trade.sell(MainItemInven(*m));
    } else if (const auto* s = inv.getScrollByKey(key)) {
        trade.sell(ScrollItemInven(*s));
    } else if (const auto* r = inv.getResbyKey(key)) {
        // A separate record with the stack's key and code and the chosen number describes the part
        // to sell; the owned stack is not touched here.
        trade.sell(ItemFactory::makeASellRes(key, r->code, number));
    } else if (const auto* k = inv.getAttbyKey(key)) {
        trade.sell(ItemFactory::makeASellAtt(key, k->code, number));
    } else {
        throw GameError("NOT_EXIST");
    }
    // Reached only when the sale did not throw. It makes a visible grid redraw, so that the sold
    // item does not stay on show.
    InventoryManager::refresh();
    return qa::ok;
}

// The argument is labelled KEY, but some commands take an item code through this helper, as
// getAllResByCode does. It is passed on unparsed, and what fn returns has to serve as the reply
// text.
template <class Fn>
void addKey(QaRegistry& qa, const std::string& name, Fn fn) {
    qa.add(name, "KEY", [fn](const Args& a) {
        qa::expectArgs(a, 1);
        return fn(a[0]);
    });
}

template <class Fn>
void addCodeNumber(QaRegistry& qa, const std::string& name, Fn fn) {
    qa.add(name, "CODE NUMBER", [fn](const Args& a) {
        qa::expectArgs(a, 2);
        return fn(a[0], qa::toInt(a[1]));
    });
}

void registerInventory(QaRegistry& qa, InventoryTrade trade) {
    qa.add("Inventory.getFreeSlotMain", "",
           [](const Args&) { return qa::text(inventory().getFreeSlotMain()); });
    qa.add("Inventory.getFreeSlotResource", "",
           [](const Args&) { return qa::text(inventory().getFreeSlotResource()); });
    qa.add("Inventory.hasFreeKey", "", [](const Args&) { return qa::text(inventory().hasFreeKey()); });
    // The comma runs the call first and then yields ok as the reply. The same form is used below
    // wherever a call has nothing of its own to print.
    qa.add("Inventory.clearResList", "", [](const Args&) { return inventory().clearResList(), qa::ok; });
    qa.add("Inventory.clearAttrList", "", [](const Args&) { return inventory().clearAttrList(), qa::ok; });
    qa.add("Inventory.extendSlot", "MAIN|MATERIAL|ATTRITION NUMBER", [](const Args& a) {
        qa::expectArgs(a, 2);
        inventory().extendSlot(qa::toEnum<TypeExtend>(a[0], extendNames), qa::toInt(a[1]));
        return qa::ok;
    });
    qa.add("Inventory.addFreeKey", "ID VALUE", [](const Args& a) {
        qa::expectArgs(a, 2);
        const int id = qa::toInt(a[0]);
        // An id is an index into freeKey: with three entries 0 to 2 pass, and -1 is turned away
        // before the cast to an unsigned type.
        if (id < 0 || static_cast<size_t>(id) >= inventory().freeKey.size())
            throw QaUsageError("no free key " + a[0]);
        inventory().addFreeKey(id, qa::toInt(a[1]));
        return qa::ok;
    });
    addKey(qa, "Inventory.getMainItemByKey",
           [](const std::string& k) { return jsonOrNone(inventory().getMainItemByKey(k)); });
    addKey(qa, "Inventory.getAllResByCode",
           [](const std::string& c) { return qa::text(inventory().getAllResByCode(c)); });
    addKey(qa, "Inventory.getAllAttrByCode",
           [](const std::string& c) { return qa::text(inventory().getAllAttrByCode(c)); });
    addCodeNumber(qa, "Inventory.minusResourceItem",
                  [](const std::string& c, int n) { return inventory().minusResourceItem(c, n), qa::ok; });
    addCodeNumber(qa, "Inventory.minusAttrItem",
                  [](const std::string& c, int n) { return inventory().minusAttrItem(c, n), qa::ok; });
    // The handler keeps its own copy of the trade. It must be mutable, since sell takes a
    // non-const reference and a captured copy is const otherwise.
    qa.add("Inventory.sellAItem", "KEY [NUMBER]", [trade](const Args& a) mutable { return sell(trade, a); });
    qa.add("Inventory.buySlot", "MAIN|MATERIAL|ATTRITION NUMBER", [trade](const Args& a) mutable {
        qa::expectArgs(a, 2);
        inventory();  // a game is running
        trade.buySlot(qa::toEnum<TypeExtend>(a[0], extendNames), qa::toInt(a[1]));
        return qa::ok;
    });
}

void registerCatalogue(QaRegistry& qa) {
    addKey(qa, "MainItemsDefine.getMainByCode",
           [](const std::string& c) { return jsonOrNone(catalogue().getMainByCode(c)); });
    addKey(qa, "MainItemsDefine.getResByCode",
           [](const std::string& c) { return jsonOrNone(catalogue().getResByCode(c)); });
    addKey(qa, "MainItemsDefine.getScrollByCode",
           [](const std::string& c) { return jsonOrNone(catalogue().getScrollByCode(c)); });
    addKey(qa, "MainItemsDefine.getAttrByCode",
           [](const std::string& c) { return jsonOrNone(catalogue().getAttrByCode(c)); });
    qa.add("MainItemsDefine.getRandomItemWithRange", "TYPE MINCOLOR MAXCOLOR", [](const Args& a) {
        qa::expectArgs(a, 3);
        // The lower colour comes first, then the upper one. Only the code of the chosen item is
        // printed, and a null result prints as none.
        const NItem* item = catalogue().getRandomItemWithRange(qa::toEnum<ItemType>(a[0], typeNames),
                                                               colourArg(a[1]), colourArg(a[2]));
        return item ? item->code : std::string("none");
    });
}

// The handlers share one ItemUpgrade through the shared_ptr, so it lives for as long as the
// registry keeps one of them, long after this function has returned.
void registerOwnedItems(QaRegistry& qa, std::shared_ptr<ItemUpgrade> up) {
    const std::string m = "MainItemInven.";
    addKey(qa, m + "getLevelString", [](const std::string& k) { return ownedMain(k).getLevelString(); });
    addKey(qa, m + "getGoldCostUpgadeNextLevel",
           [up](const std::string& k) { return qa::text(up->goldCost(ownedMain(k))); });
    addKey(qa, m + "getRubyCostUpgadeNextLevel",
           [up](const std::string& k) { return qa::text(up->rubyCost(ownedMain(k))); });
    addKey(qa, m + "getPercentSuccess",
           [up](const std::string& k) { return qa::text(up->percentSuccess(ownedMain(k))); });
    addKey(qa, m + "canUpgradeWithGold",
           [up](const std::string& k) { return qa::text(up->canUpgradeWithGold(ownedMain(k))); });
    addKey(qa, m + "canUpgradeWithRuby",
           [up](const std::string& k) { return qa::text(up->canUpgradeWithRuby(ownedMain(k))); });
    addKey(qa, m + "upgradeGold",
           [up](const std::string& k) { return up->upgradeGold(ownedMain(k)), qa::ok; });
    addKey(qa, m + "upgradeRuby",
           [up](const std::string& k) { return up->upgradeRuby(ownedMain(k)), qa::ok; });
    // The recipe check needs both what is owned and what the catalogue defines, so both are
    // fetched at the call and passed in.
    addKey(qa, "ScrollItemInven.canCraft",
           [](const std::string& k) { return qa::text(ownedScroll(k).canCraft(inventory(), catalogue())); });
    addKey(qa, "ScrollItemInven.craft",
           [](const std::string& k) { return ownedScroll(k).craft(inventory(), catalogue()), qa::ok; });
}

// The made items are only written out as JSON. No handler here picks them up into the inventory;
// giveItem is the way to do that.
void registerFactory(QaRegistry& qa) {
    const std::string f = "ItemFactory.";
    addKey(qa, f + "makeAMainItem",
           [](const std::string& c) { return engine::json::write(ItemFactory::makeAMainItem(c)); });
    addKey(qa, f + "makeAScrollItem",
           [](const std::string& c) { return engine::json::write(ItemFactory::makeAScrollItem(c)); });
    addCodeNumber(qa, f + "makeAResItem", [](const std::string& c, int n) {
        return engine::json::write(ItemFactory::makeAResItem(c, n));
    });
    addCodeNumber(qa, f + "makeAAttrItem", [](const std::string& c, int n) {
        return engine::json::write(ItemFactory::makeAAttrItem(c, n));
    });
    qa.add(f + "makeRandomResItem", "MINCOLOR MAXCOLOR", [](const Args& a) {
        qa::expectArgs(a, 2);
        // A random pick needs at least one code to choose from, so an empty range is reported
        // before the factory is asked.
        if (catalogue().codesInRange(ItemType::RES, colourArg(a[0]), colourArg(a[1])).empty())
            throw QaUsageError("no material in that range");
        return engine::json::write(
            ItemFactory::makeRandomResItem(catalogue(), colourArg(a[0]), colourArg(a[1])));
    });
    qa.add(f + "makeRandomScrollItem", "MINCOLOR MAXCOLOR", [](const Args& a) {
        qa::expectArgs(a, 2);
        if (catalogue().codesInRange(ItemType::SCROLL, colourArg(a[0]), colourArg(a[1])).empty())
            throw QaUsageError("no scroll in that range");
        return engine::json::write(
            ItemFactory::makeRandomScrollItem(catalogue(), colourArg(a[0]), colourArg(a[1])));
    });
}

}  // namespace

std::string giveItem(const std::string& kind, const std::string& code, int count) {
    // Tested before the game is looked up, so a count of 0 gives INVALID_AMOUNT even with no game
    // running.
    if (count < 1) throw GameError("INVALID_AMOUNT");
    Inventory& inv = inventory();
    const MainItemsDefine& items = catalogue();
    // Pieces beyond the free slots would be dropped one by one; stop there
    // so a huge count costs no more than filling the grid.
    if (kind == "main") {
        // Tested ahead of the loop, so a wrong code is reported even when the grid is full and the
        // loop would not run once.
        if (!items.getMainByCode(code)) throw QaUsageError("unknown equipment " + code);
        // The free slots are read again on each pass. If each piece takes one, a count of 1000
        // with 4 slots free ends after 4 pieces, and the reply is still ok.
        for (int i = 0; i < count && inv.getFreeSlotMain() >= 1; ++i)
            inv.pickUpAItem(ItemFactory::makeAMainItem(code));
    } else if (kind == "scroll") {
        if (!items.getScrollByCode(code)) throw QaUsageError("unknown scroll " + code);
        // Scrolls are measured against the resource slots and not the equipment ones, in keeping
        // with the Materials grid they share with the stacks.
        for (int i = 0; i < count && inv.getFreeSlotResource() >= 1; ++i)
            inv.pickUpAItem(ItemFactory::makeAScrollItem(code));
    } else if (kind == "res") {
        if (!items.getResByCode(code)) throw QaUsageError("unknown material " + code);
        // The whole count goes in as one stack record, so a large number costs a single call and
        // needs no loop.
        inv.pickUpAItem(ItemFactory::makeAResItem(code, count));
    } else if (kind == "key") {
        if (!items.getAttrByCode(code)) throw QaUsageError("unknown key " + code);
        inv.pickUpAItem(ItemFactory::makeAAttrItem(code, count));
    } else {
        throw QaUsageError("give main|res|scroll|key CODE [N]");
    }
    return qa::ok;
}

// The asset pointers used here are dereferenced at once, so they must be set before registration.
// The trade is passed by value for the handlers to copy, the upgrade as one shared object.
void registerItemQa(QaRegistry& qa, GameAssets& assets) {
    registerInventory(qa, InventoryTrade(*assets.playerData, *assets.inventory, *assets.mainItemsDefine));
    registerCatalogue(qa);
    registerOwnedItems(
        qa, std::make_shared<ItemUpgrade>(*assets.playerData, *assets.inventory, *assets.mainItemsDefine,
                                          *assets.nItemDefine, *assets.missionData, *assets.achievementData));
    registerFactory(qa);
}

}  // namespace game
