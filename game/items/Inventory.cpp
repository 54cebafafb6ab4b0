#include "game/items/Inventory.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "game/data/GameError.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemType.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

bool matches(const ItemInven& stack, const std::string& code) {
    return stack.code.find(code) != std::string::npos;
}

template <class Stack>
int firstOpenStack(const std::vector<Stack>& stacks, const std::string& code) {
    for (size_t i = 0; i < stacks.size(); ++i)
        if (matches(stacks[i], code) && stacks[i].number < Inventory::maxStack) return static_cast<int>(i);
    return -1;
}

template <class Stack>
int sumOf(const std::vector<Stack>& stacks, const std::string& code) {
    int total = 0;
    for (const auto& s : stacks)
        if (matches(s, code)) total = engine::saturatingAdd(total, s.number);
    return total;
}

template <class T>
T* byKey(std::vector<T>& list, const std::string& key) {
    auto it = std::ranges::find(list, key, &ItemInven::key);
    return it == list.end() ? nullptr : &*it;
}

// Takes `number` from the matching stacks, last to first. Returns true when
// it stopped inside a stack that still holds some; false when every stack
// it touched was emptied (or the request ran out exactly on a stack).
template <class Stack>
bool takeFromStacks(std::vector<Stack>& stacks, const std::string& code, int number) {
    int rest = number;
    for (auto it = stacks.rbegin(); it != stacks.rend() && rest > 0; ++it) {
        if (!matches(*it, code)) continue;
        if (it->number > rest) {
            it->number -= rest;
            return true;
        }
        rest -= it->number;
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
    long long n = item.number;
    const int open = firstOpenStack(stacks, item.code);
    if (open != -1) {
        Stack& s = stacks[static_cast<size_t>(open)];
        if (s.number + n <= Inventory::maxStack) {
            s.number += static_cast<int>(n);
            return;
        }
        n = s.number + n - Inventory::maxStack;
        s.number = Inventory::maxStack;
    }
    const std::string code = item.code.substr(0, item.code.find('|'));
    for (; n >= 1 && hasRoom(); n -= Inventory::maxStack)
        stacks.push_back(make(code, static_cast<int>(std::min<long long>(n, Inventory::maxStack))));
}

template <class Stack>
Stack& stackForSale(std::vector<Stack>& stacks, const Stack& sale) {
    Stack* stack = byKey(stacks, sale.key);
    if (!stack) throw GameError("NOT_EXIST");
    if (sale.number < 1 || sale.number > stack->number) throw GameError("NOT_ENOUGHT_RES");
    return *stack;
}

int sellValueOf(ItemType type, const std::string& code) {
    const NItem* def = DataHolder::Instance()->mainItemsDefine->getByCode(type, code);
    return def ? def->sellValue : 0;
}

}  // namespace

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
    freeKey.assign(3, 0);
}

void Inventory::pickUpAItem(const MainItemInven& item) {
    if (getFreeSlotMain() >= 1) mainItems.push_back(item);
    save();
}

void Inventory::pickUpAItem(const ResourceItemInven& item) {
    addToResourceItem(item);
    save();
}

void Inventory::pickUpAItem(const ScrollItemInven& item) {
    if (getFreeSlotResource() >= 1) scrollItems.push_back(item);
    save();
}

void Inventory::pickUpAItem(const AttritionItemInven& item) {
    addToAttriItem(item);
    save();
}

void Inventory::addToResourceItem(const ResourceItemInven& item) {
    stackUp(
        resourceItems, item, [](const std::string& c, int n) { return ItemFactory::makeAResItem(c, n); },
        [this] { return getFreeSlotResource() >= 1; });
}

void Inventory::addToAttriItem(const AttritionItemInven& item) {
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

int Inventory::getFreeSlotResource() const {
    return currentOpenSlotResource - static_cast<int>(scrollItems.size()) -
           static_cast<int>(resourceItems.size());
}

int& Inventory::openSlots(TypeExtend type) {
    return type == TypeExtend::MAIN       ? currentOpenSlotMainItem
           : type == TypeExtend::MATERIAL ? currentOpenSlotResource
                                          : currentOpenSlotAttrition;
}

int Inventory::getOpenSlots(TypeExtend type) const {
    return const_cast<Inventory*>(this)->openSlots(type);
}

void Inventory::extendSlot(TypeExtend type, int number) {
    if (number < 1) throw GameError("INVALID_AMOUNT");
    int& slots = openSlots(type);
    slots = std::min(engine::saturatingAdd(slots, number), maxSlotMainItem);
    save();
}

int Inventory::getExtendPrice(int number) {
    return number == 50 ? 300 : 80;
}

void Inventory::buySlot(TypeExtend type, int number) {
    // Open-slot counts only grow, up to the grid's size: a purchase that
    // cannot open a slot is refused before the rubies are taken.
    if (number < 1) throw GameError("INVALID_AMOUNT");
    if (getOpenSlots(type) >= maxSlotMainItem) throw GameError("MAX_SLOT");
    DataHolder::Instance()->playerData->addRuby(-getExtendPrice(number));
    extendSlot(type, number);
}

void Inventory::addFreeKey(int id, int value) {
    if (value < 0 || value > 1) throw GameError("INVALID_AMOUNT");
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
    takeFromStacks(resourceItems, code, number);
}

void Inventory::minusAttrItem(const std::string& code, int number) {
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

void Inventory::sellAItem(const MainItemInven& item) {
    if (!getMainItemByKey(item.key)) throw GameError("NOT_EXIST");
    PlayerData& player = *DataHolder::Instance()->playerData;
    const std::string key = item.key;  // `item` may be the sold record itself
    player.addGold(sellValueOf(ItemType::MAIN, item.code));
    std::erase_if(mainItems, [&](const auto& m) { return m.key == key; });
    save();
    // A worn piece leaves its slot with the sale, and the hero its bonus.
    for (int slot = 0; slot < static_cast<int>(mainItemTypeNames().size()); ++slot) {
        const auto type = static_cast<MainItemType>(slot);
        if (player.isEquipped(type, key)) player.UnEquippItem(type);
    }
}

void Inventory::sellAItem(const ScrollItemInven& item) {
    if (!getScrollByKey(item.key)) throw GameError("NOT_EXIST");
    DataHolder::Instance()->playerData->addGold(sellValueOf(ItemType::SCROLL, item.code));
    std::erase_if(scrollItems, [&](const auto& s) { return s.key == item.key; });
    save();
}

void Inventory::sellAItem(const ResourceItemInven& item) {
    ResourceItemInven& stack = stackForSale(resourceItems, item);
    DataHolder::Instance()->playerData->addGold(
        engine::saturatingMul(sellValueOf(ItemType::RES, stack.code), item.number));
    stack.number -= item.number;
    if (stack.number == 0) std::erase_if(resourceItems, [&](const auto& s) { return s.key == item.key; });
    save();
}

void Inventory::sellAItem(const AttritionItemInven& item) {
    AttritionItemInven& stack = stackForSale(attritionItems, item);
    DataHolder::Instance()->playerData->addGold(
        engine::saturatingMul(sellValueOf(ItemType::ATTRITION, stack.code), item.number));
    stack.number -= item.number;
    if (stack.number == 0) std::erase_if(attritionItems, [&](const auto& s) { return s.key == item.key; });
    save();
}

}  // namespace game
