/*
 * Finds and draws item definitions in the four catalogue vectors. Lookups by code scan one vector
 * through findCode, while getRandomItemWithRange and codesInRange share inRange, which picks the
 * vector by ItemType and lets collect filter it by rarity. Returned pointers aim into those
 * vectors, so they stay valid only while the vectors are not resized or refilled.
 */
#include "game/items/MainItemsDefine.h"

#include "engine/core/Random.h"
#include "game/data/Runtime.h"

namespace game {
namespace {

template <class T>
const T* findCode(const std::vector<T>& list, const std::string& code) {
    for (const auto& item : list)
        if (item.code == code) return &item;
    return nullptr;
}

// Rarity is compared by the enum's value order with both ends included, so equal bounds select a
// single colour. Only addresses are gathered, which is why list must outlive out.
template <class T>
void collect(const std::vector<T>& list, ItemColor minColor, ItemColor maxColor,
             std::vector<const NItem*>& out) {
    for (const auto& item : list)
        if (item.color >= minColor && item.color <= maxColor) out.push_back(&item);
}

}  // namespace

const MainItem* MainItemsDefine::getMainByCode(const std::string& code) const {
    return findCode(mainItem, code);
}
const ResourceItem* MainItemsDefine::getResByCode(const std::string& code) const {
    return findCode(resourceItem, code);
}
const ScrollItem* MainItemsDefine::getScrollByCode(const std::string& code) const {
    return findCode(scrollItems, code);
}
const AttritionItem* MainItemsDefine::getAttrByCode(const std::string& code) const {
    return findCode(attritionItems, code);
}

const NItem* MainItemsDefine::getByCode(ItemType type, const std::string& code) const {
    switch (type) {
        case ItemType::MAIN:
            return getMainByCode(code);
        case ItemType::SCROLL:
            return getScrollByCode(code);
        case ItemType::RES:
            return getResByCode(code);
        case ItemType::ATTRITION:
            return getAttrByCode(code);
    }
    // Reached only when type holds a value outside the four enumerators; it then reads as not
    // found.
    return nullptr;
}

std::vector<const NItem*> MainItemsDefine::inRange(ItemType type, ItemColor minColor,
                                                   ItemColor maxColor) const {
    std::vector<const NItem*> out;
    switch (type) {
        case ItemType::MAIN:
            collect(mainItem, minColor, maxColor, out);
            break;
        case ItemType::SCROLL:
            collect(scrollItems, minColor, maxColor, out);
            break;
        case ItemType::RES:
            collect(resourceItem, minColor, maxColor, out);
            break;
        case ItemType::ATTRITION:
            collect(attritionItems, minColor, maxColor, out);
            break;
    }
    return out;
}

const NItem* MainItemsDefine::getRandomItemWithRange(ItemType type, ItemColor minColor,
                                                     ItemColor maxColor) const {
    const auto candidates = inRange(type, minColor, maxColor);
    if (candidates.empty()) return nullptr;
    // The upper bound has to be exclusive: three candidates call range(0, 3) and may index 0 to 2.
    // The empty case returns earlier because it has no valid index.
    return candidates[static_cast<size_t>(GameRandom::get().range(0, static_cast<int>(candidates.size())))];
}

std::vector<std::string> MainItemsDefine::codesInRange(ItemType type, ItemColor minColor,
                                                       ItemColor maxColor) const {
    std::vector<std::string> codes;
    for (const NItem* item : inRange(type, minColor, maxColor)) codes.push_back(item->code);
    return codes;
}

}  // namespace game
