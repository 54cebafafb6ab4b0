#pragma once

#include <string>
#include <vector>

#include "game/data/DataModel.h"
#include "game/items/AttritionItemInven.h"
#include "game/items/MainItemInven.h"
#include "game/items/ResourceItemInven.h"
#include "game/items/ScrollItemInven.h"
#include "game/items/TypeExtend.h"

namespace game {

/// Everything the player owns apart from currencies, with the open-slot
/// counts. Equipment takes an equipment slot; material stacks and scrolls
/// share the material slots; keys are never limited. Stacks hold up to 100.
/// A stack matches a code when its code contains that code (equality for
/// the catalogue's codes); lookups by key are exact.
class Inventory : public StateModel<Inventory> {
  public:
    static constexpr int maxStack = 100;
    /// Cells of each inventory grid: the largest any open-slot count can be.
    static constexpr int gridCells = 52;
    /// Key stacks kept at most (100,000 keys); keys beyond are lost like
    /// materials without a free slot.
    static constexpr int maxKeyStacks = 1000;

    std::vector<MainItemInven> mainItems;  // in the order obtained
    std::vector<ResourceItemInven> resourceItems;
    std::vector<ScrollItemInven> scrollItems;
    std::vector<AttritionItemInven> attritionItems;
    int maxSlotMainItem = gridCells;  // cells of each grid; cap of every open-slot count
    int currentOpenSlotMainItem = 19;
    int currentOpenSlotResource = 19;
    int currentOpenSlotAttrition = 19;
    std::vector<int> freeKey;  // one flag per free chest key, 1 = waiting

    std::string storageKey() const override { return "Inventory"; }
    /// The six WHITE starter pieces (keys 1..6 of "MAINITEM_ID" on a fresh
    /// install), nothing else, 19 open slots of each kind, no free keys.
    void initFirstTime() override;
    /// Loads the stored copy, then keeps each key counter ("MAINITEM_ID",
    /// "RESITEM_ID", "ATTRITEM_ID", "SCROLLITEM_ID") above every held key
    /// of its kind: a counter is a bare stored number, and a key made
    /// twice would make two records one for the sale and the worn slots.
    void loadFromPref(const GameAssets& content) override;

    // Adds an item and saves. A piece whose key is already held gets a new
    // one. Equipment and scrolls without a free slot are
    // dropped silently, as are material stacks beyond the free slots (the
    // screens check first) and key stacks beyond maxKeyStacks. A stack of 0
    // adds nothing; a negative one refuses with "INVALID_AMOUNT".
    void pickUpAItem(const MainItemInven& item);
    void pickUpAItem(const ResourceItemInven& item);
    void pickUpAItem(const ScrollItemInven& item);
    void pickUpAItem(const AttritionItemInven& item);

    int getFreeSlotMain() const;
    /// Material slots minus material stacks and scrolls.
    int getFreeSlotResource() const;
    /// Raises one open-slot count by `number`, up to maxSlotMainItem; saves.
    /// A number below 1 refuses with "INVALID_AMOUNT".
    void extendSlot(TypeExtend type, int number);
    /// The open-slot count a slot extension of `type` raises.
    int getOpenSlots(TypeExtend type) const;
    /// The ruby price of a slot extension: 300 for 50 slots, else 80.
    static int getExtendPrice(int number);

    void addFreeKey(int id, int value);
    bool hasFreeKey() const;

    MainItemInven* getMainItemByKey(const std::string& key);
    const MainItemInven* getMainItemByKey(const std::string& key) const;
    ResourceItemInven* getResbyKey(const std::string& key);
    AttritionItemInven* getAttbyKey(const std::string& key);
    ScrollItemInven* getScrollByKey(const std::string& key);
    int getAllResByCode(const std::string& code) const;
    int getAllAttrByCode(const std::string& code) const;

    /// Takes materials from the last matching stack backwards. Emptied stacks
    /// stay at 0 until clearResList. A negative amount refuses with
    /// "INVALID_AMOUNT", more than the stacks hold with "NOT_ENOUGHT_RES"
    /// ("NOT_ENOUGHT_KEY" for keys), before anything changes. Does not save.
    void minusResourceItem(const std::string& code, int number);
    /// The same for keys. When every matching stack it touched was emptied it
    /// clears emptied key stacks and saves; otherwise it does not save.
    void minusAttrItem(const std::string& code, int number);
    void clearResList();
    void clearAttrList();

    // Gives away what a sale takes, saves and returns the code of the owned
    // item sold (the economy pays for it: InventoryTrade). Equipment and
    // scrolls go whole; a material or key sale is a description from
    // ItemFactory::makeASellRes / makeASellAtt naming the stack's key and the
    // amount. Refuses, changing nothing, with "NOT_EXIST" when no owned item
    // has the key and with "NOT_ENOUGHT_RES" when the amount is not 1..the
    // stack's size.
    std::string removeSold(const MainItemInven& item);
    std::string removeSold(const ScrollItemInven& item);
    std::string removeSold(const ResourceItemInven& item);
    std::string removeSold(const AttritionItemInven& item);

    /// Open-slot counts within the grid, no more pieces or material and
    /// scroll stacks than their open slots, one piece per key, every code
    /// known to the catalogue, stacks of 0..100, levels of 0..10.
    std::string problem(const GameAssets& content) const override;

    template <class F>
    void fields(F& f) {
        f("mainItems", mainItems);
        f("resourceItems", resourceItems);
        f("scrollItems", scrollItems);
        f("attritionItems", attritionItems);
        f("maxSlotMainItem", maxSlotMainItem);
        f("currentOpenSlotMainItem", currentOpenSlotMainItem);
        f("currentOpenSlotResource", currentOpenSlotResource);
        f("currentOpenSlotAttrition", currentOpenSlotAttrition);
        f("freeKey", freeKey);
    }

  private:
    int& openSlots(TypeExtend type);
    void keepKeyCountersAbove();
    template <class T>
    void addUnderOwnKey(std::vector<T>& list, const T& item, const char* counter);
    void addToResourceItem(const ResourceItemInven& item);
    void addToAttriItem(const AttritionItemInven& item);
    int getLastResourceItem(const std::string& code) const;
    int getLastAttrItem(const std::string& code) const;
};

}  // namespace game
