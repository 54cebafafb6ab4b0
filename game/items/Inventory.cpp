/*
 * Keeps four lists of owned records and moves items in and out of them. The templates in the
 * unnamed namespace do the work on a list, while the methods choose the list, the key counter and
 * the refusal text, and decide when to save. New stacks draw their keys from counters, which must
 * stand above the held keys first, so the counters are raised after a load and again before
 * stacking. Takes and sales check the request before changing a record, so a refusal leaves the
 * lists as they were.
 */
#include "game/items/Inventory.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "game/data/GameError.h"
#include "game/items/ItemFactory.h"

namespace game {
namespace {

bool matches(const ItemInven& stack, const std::string& code) {
    return stack.code.find(code) != std::string::npos;
}

// Index of the first matching stack below 100, or -1. A stack waiting at 0 counts as open and is
// filled again.
template <class Stack>
int firstOpenStack(const std::vector<Stack>& stacks, const std::string& code) {
    for (size_t i = 0; i < stacks.size(); ++i)
        if (matches(stacks[i], code) && stacks[i].number < Inventory::maxStack) return static_cast<int>(i);
    return -1;
}

template <class Stack>
int sumOf(const std::vector<Stack>& stacks, const std::string& code) {
    int total = 0;
    // The addition saturates because many stacks together could pass the range of int.
    for (const auto& s : stacks)
        if (matches(s, code)) total = engine::saturatingAdd(total, s.number);
    return total;
}

// The pointer leads into the vector, so adding to or erasing from that list can invalidate it.
template <class T>
T* byKey(std::vector<T>& list, const std::string& key) {
    auto it = std::ranges::find(list, key, &ItemInven::key);
    return it == list.end() ? nullptr : &*it;
}

// Raises `counter` to the highest key number of `held`: the counter is a
// bare stored number, and a key made twice would make two records one.
template <class T>
void keepCounterAbove(const std::string& counter, const std::vector<T>& held) {
    int highest = 0;
    for (const auto& record : held) highest = std::max(highest, ItemFactory::keyNumber(record.key));
    ItemFactory::keepCounterAtLeast(counter, highest);
}

// A take of a negative amount or of more than the matching stacks hold is
// refused before anything changes.
template <class Stack>
void requireHeld(const std::vector<Stack>& stacks, const std::string& code, int number, const char* refusal) {
    // A negative number would pass the comparison below, so it needs its own refusal.
    if (number < 0) throw GameError("INVALID_AMOUNT");
    if (sumOf(stacks, code) < number) throw GameError(refusal);
}

// Takes `number` from the matching stacks, last to first. Returns true when
// it stopped inside a stack that still holds some; false when every stack
// it touched was emptied (or the request ran out exactly on a stack).
template <class Stack>
bool takeFromStacks(std::vector<Stack>& stacks, const std::string& code, int number) {
    int rest = number;
    // Taking 50 from stacks of 100, 100 and 30 empties the 30, leaves 20 to take and ends with
    // 100, 80 and 0, returning true. Taking exactly 30 empties the last stack and returns false.
    for (auto it = stacks.rbegin(); it != stacks.rend() && rest > 0; ++it) {
        if (!matches(*it, code)) continue;
        if (it->number > rest) {
            it->number -= rest;
            return true;
        }
        rest -= it->number;
        // The emptied stack stays in the list, since erasing here would disturb the reverse walk;
        // the clear methods drop it later.
        it->number = 0;
    }
    return false;
}

// Fills the earliest open stack of the code, then new stacks of 100 and a
// remainder. `hasRoom` says whether a new stack may be added; what does not
// fit is lost.
template <class Stack, class Make, class Room>
void stackUp(std::vector<Stack>& stacks, const Stack& item, Make make, Room hasRoom) {
    if (item.number < 0) throw GameError("INVALID_AMOUNT");
    // Wider than int, so adding a stack's number to a very large amount cannot overflow.
    long long n = item.number;
    const int open = firstOpenStack(stacks, item.code);
    if (open != -1) {
        Stack& s = stacks[static_cast<size_t>(open)];
        if (s.number + n <= Inventory::maxStack) {
            s.number += static_cast<int>(n);
            return;
        }
        // Adding 250 to a stack of 70 fills it to 100 and leaves 70 + 250 - 100 = 220, which then
        // becomes new stacks of 100, 100 and 20.
        n = s.number + n - Inventory::maxStack;
        s.number = Inventory::maxStack;
    }
    // New stacks are made from the part of the code before the first '|'; a code without one is
    // used whole.
    const std::string code = item.code.substr(0, item.code.find('|'));
    // Room is asked for again before each new stack, because the one just added has used a slot.
    // Subtracting a full 100 even for the remainder brings n to 0 or below and ends the loop.
    for (; n >= 1 && hasRoom(); n -= Inventory::maxStack)
        stacks.push_back(make(code, static_cast<int>(std::min<long long>(n, Inventory::maxStack))));
}

// Finds the stack a sale names and checks the amount against that stack alone, not against the
// total of its code.
template <class Stack>
Stack& stackForSale(std::vector<Stack>& stacks, const Stack& sale) {
    Stack* stack = byKey(stacks, sale.key);
    if (!stack) throw GameError("NOT_EXIST");
    if (sale.number < 1 || sale.number > stack->number) throw GameError("NOT_ENOUGHT_RES");
    return *stack;
}

// Takes the sold amount from its stack; an emptied stack goes.
template <class Stack>
std::string takeSoldStack(std::vector<Stack>& stacks, const Stack& sale) {
    Stack& stack = stackForSale(stacks, sale);
    const std::string key = sale.key, code = stack.code;  // `sale` may be the stack itself
    stack.number -= sale.number;
    // Erasing shifts the later stacks, so from here on neither `stack` nor a `sale` that lies in
    // the list may be read; the copies above stand in for them.
    if (stack.number == 0) std::erase_if(stacks, [&](const auto& s) { return s.key == key; });
    return code;
}

// Removes the whole owned item with the key of `sold`.
template <class Whole>
std::string takeSoldWhole(std::vector<Whole>& items, const Whole& sold) {
    Whole* owned = byKey(items, sold.key);
    if (!owned) throw GameError("NOT_EXIST");
    const std::string key = sold.key, code = owned->code;  // `sold` may be the owned record itself
    std::erase_if(items, [&](const auto& m) { return m.key == key; });
    return code;
}

}  // namespace

// Clears the lists first, so a repeated call does not pile up starter pieces. The six pieces leave
// 19 - 6 = 13 free equipment slots. Does not save.
void Inventory::initFirstTime() {
    mainItems.clear();
    resourceItems.clear();
    scrollItems.clear();
    attritionItems.clear();
    for (const char* code : {"ARMOR-KAIRO-WHITE", "RING-KAIRO-WHITE", "AMULET-KAIRO-WHITE",
                             "SHOE-KAIRO-WHITE", "PANTS-KAIRO-WHITE", "GLOVER-KAIRO-WHITE"})
        mainItems.push_back(ItemFactory::makeAMainItem(code));
    currentOpenSlotMainItem = 19;
    currentOpenSlotResource = 19;
    currentOpenSlotAttrition = 19;
    // Exactly three flags, the count that problem() demands.
    freeKey.assign(3, 0);
}

void Inventory::loadFromPref(const GameAssets& content) {
    // Loading comes first, since the counters are raised from the keys of the loaded lists.
    DataModel::loadFromPref(content);
    keepKeyCountersAbove();
}

void Inventory::keepKeyCountersAbove() {
    keepCounterAbove("MAINITEM_ID", mainItems);
    keepCounterAbove("RESITEM_ID", resourceItems);
    keepCounterAbove("ATTRITEM_ID", attritionItems);
    keepCounterAbove("SCROLLITEM_ID", scrollItems);
}

// Saves even when the piece is dropped for want of a slot.
void Inventory::pickUpAItem(const MainItemInven& item) {
    if (getFreeSlotMain() >= 1) addUnderOwnKey(mainItems, item, "MAINITEM_ID");
    save();
}

// A record made from a counter someone set below the held keys, or beyond
// the numbers a key may hold, gets a fresh key once the counters are repaired.
template <class T>
void Inventory::addUnderOwnKey(std::vector<T>& list, const T& item, const char* counter) {
    // Compares exact keys within this list only, as each kind has its own counter.
    const bool taken = byKey(list, item.key) || ItemFactory::keyNumber(item.key) > ItemFactory::maxKeyNumber;
    if (taken) keepKeyCountersAbove();
    // The caller's item is const, so the new key goes onto the stored copy. The counters were
    // raised before it is drawn, or it could repeat a held key.
    list.push_back(item);
    if (taken) list.back().key = ItemFactory::nextKey(counter, item.code);
}

void Inventory::pickUpAItem(const ResourceItemInven& item) {
    addToResourceItem(item);
    save();
}

void Inventory::pickUpAItem(const ScrollItemInven& item) {
    if (getFreeSlotResource() >= 1) addUnderOwnKey(scrollItems, item, "SCROLLITEM_ID");
    save();
}

void Inventory::pickUpAItem(const AttritionItemInven& item) {
    addToAttriItem(item);
    save();
}

void Inventory::addToResourceItem(const ResourceItemInven& item) {
    keepKeyCountersAbove();  // a new stack's key comes from its counter
    stackUp(
        resourceItems, item, [](const std::string& c, int n) { return ItemFactory::makeAResItem(c, n); },
        [this] { return getFreeSlotResource() >= 1; });
}

void Inventory::addToAttriItem(const AttritionItemInven& item) {
    keepKeyCountersAbove();
    // Room is counted in stacks against maxKeyStacks; currentOpenSlotAttrition plays no part here.
    stackUp(
        attritionItems, item, [](const std::string& c, int n) { return ItemFactory::makeAAttrItem(c, n); },
        [this] { return attritionItems.size() < static_cast<size_t>(maxKeyStacks); });
}

int Inventory::getLastResourceItem(const std::string& code) const {
    return firstOpenStack(resourceItems, code);
}
int Inventory::getLastAttrItem(const std::string& code) const {
    return firstOpenStack(attritionItems, code);
}

int Inventory::getFreeSlotMain() const {
    return currentOpenSlotMainItem - static_cast<int>(mainItems.size());
}

// Material stacks emptied to 0 still take a slot until clearResList drops them.
int Inventory::getFreeSlotResource() const {
    return currentOpenSlotResource - static_cast<int>(scrollItems.size()) -
           static_cast<int>(resourceItems.size());
}

// Returns a reference so that extendSlot can change the count in place. Types other than MAIN and
// MATERIAL fall to the key count.
int& Inventory::openSlots(TypeExtend type) {
    return type == TypeExtend::MAIN       ? currentOpenSlotMainItem
           : type == TypeExtend::MATERIAL ? currentOpenSlotResource
                                          : currentOpenSlotAttrition;
}

int Inventory::getOpenSlots(TypeExtend type) const {
    // The cast only reuses the choice above; the count is copied out and nothing is written.
    return const_cast<Inventory*>(this)->openSlots(type);
}

void Inventory::extendSlot(TypeExtend type, int number) {
    if (number < 1) throw GameError("INVALID_AMOUNT");
    int& slots = openSlots(type);
    // With the default cap of 52, 19 open slots extended by 50 give 52, not 69. The one cap serves
    // all three counts.
    slots = std::min(engine::saturatingAdd(slots, number), maxSlotMainItem);
    save();
}

int Inventory::getExtendPrice(int number) {
    return number == 50 ? 300 : 80;
}

void Inventory::addFreeKey(int id, int value) {
    if (value < 0 || value > 1) throw GameError("INVALID_AMOUNT");
    // An id outside the flags makes at() throw std::out_of_range before the save; a negative id
    // turns into a huge index and ends the same way.
    freeKey.at(static_cast<size_t>(id)) = value;
    save();
}

bool Inventory::hasFreeKey() const {
    return std::ranges::find(freeKey, 1) != freeKey.end();
}

MainItemInven* Inventory::getMainItemByKey(const std::string& key) {
    return byKey(mainItems, key);
}
const MainItemInven* Inventory::getMainItemByKey(const std::string& key) const {
    return const_cast<Inventory*>(this)->getMainItemByKey(key);
}
ResourceItemInven* Inventory::getResbyKey(const std::string& key) {
    return byKey(resourceItems, key);
}
AttritionItemInven* Inventory::getAttbyKey(const std::string& key) {
    return byKey(attritionItems, key);
}
ScrollItemInven* Inventory::getScrollByKey(const std::string& key) {
    return byKey(scrollItems, key);
}

int Inventory::getAllResByCode(const std::string& code) const {
    return sumOf(resourceItems, code);
}
int Inventory::getAllAttrByCode(const std::string& code) const {
    return sumOf(attritionItems, code);
}

void Inventory::minusResourceItem(const std::string& code, int number) {
    requireHeld(resourceItems, code, number, "NOT_ENOUGHT_RES");
    // The result is not needed, as emptied stacks are left for the caller to clear. The check
    // before it ensures the stacks can cover the amount.
    takeFromStacks(resourceItems, code, number);
}

void Inventory::minusAttrItem(const std::string& code, int number) {
    requireHeld(attritionItems, code, number, "NOT_ENOUGHT_KEY");
    // True means the take ended inside a stack that still holds keys, so this returns without
    // clearing or saving, even if later stacks were emptied on the way. A take of 0 returns false
    // and therefore clears and saves.
    if (takeFromStacks(attritionItems, code, number)) return;
    clearAttrList();
    save();
}

void Inventory::clearResList() {
    std::erase_if(resourceItems, [](const auto& s) { return s.number == 0; });
}
void Inventory::clearAttrList() {
    std::erase_if(attritionItems, [](const auto& s) { return s.number == 0; });
}

// A refused sale throws out of the helper, so the save is reached only after the piece is gone.
std::string Inventory::removeSold(const MainItemInven& item) {
    std::string code = takeSoldWhole(mainItems, item);
    save();
    return code;
}

std::string Inventory::removeSold(const ScrollItemInven& item) {
    std::string code = takeSoldWhole(scrollItems, item);
    save();
    return code;
}

std::string Inventory::removeSold(const ResourceItemInven& item) {
    std::string code = takeSoldStack(resourceItems, item);
    save();
    return code;
}

std::string Inventory::removeSold(const AttritionItemInven& item) {
    std::string code = takeSoldStack(attritionItems, item);
    save();
    return code;
}

}  // namespace game
