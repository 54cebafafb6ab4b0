/*
 * Creates owned-item records and gives each new one a key made of its code and a running number.
 * The makers of new items go through nextKey, which stores the raised counter of that kind before
 * it returns the key, while the sale helpers copy the key they are given. keyNumber reads the
 * number back out of a key, and keepCounterAtLeast lifts a counter so that later keys do not
 * repeat numbers already held. The random makers draw a code from the catalogue first and then use
 * the ordinary makers.
 */
#include "game/items/ItemFactory.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "game/data/Prefs.h"
#include "game/data/Runtime.h"
#include "game/items/MainItemsDefine.h"

namespace game {
namespace {

std::string drawCode(const MainItemsDefine& catalogue, ItemType type, ItemColor minColor,
                     ItemColor maxColor) {
    const auto codes = catalogue.codesInRange(type, minColor, maxColor);
    // Chests and offers only ask for ranges the catalogue covers.
    if (codes.empty()) throw std::logic_error("no catalogue item in the rarity range");
    // At least one code is present here, so a valid index exists: with 3 codes it is 0, 1 or 2.
    return codes[static_cast<size_t>(GameRandom::get().range(0, static_cast<int>(codes.size())))];
}

}  // namespace

std::string ItemFactory::nextKey(const std::string& counter, const std::string& code) {
    auto& store = Prefs::store();
    // Held at the int range: a counter stored at its largest value (only a
    // damaged save gets there) must not wrap into undefined arithmetic.
    // A counter below 0 counts as 0: key numbers start at 1.
    const int id = engine::saturatingAdd(std::max(store.getInt(counter), 0), 1);
    // With 7 stored, this writes 8 and the key ends in |8. The number is used up even if the
    // caller drops the item.
    store.setInt(counter, id);
    return code + "|" + std::to_string(id);
}

int ItemFactory::keyNumber(const std::string& key) {
    const size_t bar = key.rfind('|');
    if (bar == std::string::npos) return 0;
    int number = 0;
    const char* end = key.data() + key.size();
    const auto [last, error] = std::from_chars(key.data() + bar + 1, end, number);
    // The digits must run to the end of the key: RING-KAIRO-BLUE|12 gives 12, while endings such
    // as |12a, |-3 or a bare bar give 0. A number too large for int sets error and gives 0 as
    // well.
    return error == std::errc() && last == end && number > 0 ? number : 0;
}

void ItemFactory::keepCounterAtLeast(const std::string& counter, int atLeast) {
    auto& store = Prefs::store();
    const auto kind = store.kindOf(counter);
    const int value = store.getInt(counter);
    // With atLeast 12, a stored 15 stays and a stored 7 is raised without a message. A stored -4,
    // or a value above maxKeyNumber, is logged and then replaced by 12.
    if (kind == engine::PrefStore::Kind::Int && value >= atLeast && value <= maxKeyNumber) return;
    // A missing counter is a first run; any other value is a damaged one.
    if (kind && !(kind == engine::PrefStore::Kind::Int && value >= 0 && value < atLeast))
        engine::Log::error("stored " + counter + " is damaged (" + store.formatted(counter) + "); set to " +
                           std::to_string(atLeast) + ", the highest key held");
    store.setInt(counter, atLeast);
}

MainItemInven ItemFactory::makeAMainItem(const std::string& code) {
    MainItemInven item;
    item.code = code;
    item.key = nextKey("MAINITEM_ID", code);
    return item;
}

ResourceItemInven ItemFactory::makeAResItem(const std::string& code, int number) {
    ResourceItemInven item;
    item.code = code;
    item.number = number;
    item.key = nextKey("RESITEM_ID", code);
    return item;
}

ResourceItemInven ItemFactory::makeAResItem(const MainItemsDefine& catalogue, int index, int number) {
    const auto& materials = catalogue.resourceItem;
    // A negative index becomes a huge size_t, so at() throws std::out_of_range for it just as for
    // one past the end. That happens before a key number is taken.
    return makeAResItem(materials.at(static_cast<size_t>(index)).code, number);
}

AttritionItemInven ItemFactory::makeAAttrItem(const std::string& code, int number) {
    AttritionItemInven item;
    item.code = code;
    item.number = number;
    item.key = nextKey("ATTRITEM_ID", code);
    return item;
}

ScrollItemInven ItemFactory::makeAScrollItem(const std::string& code) {
    ScrollItemInven item;
    item.code = code;
    item.key = nextKey("SCROLLITEM_ID", code);
    return item;
}

ResourceItemInven ItemFactory::makeASellRes(const std::string& key, const std::string& code, int number) {
    ResourceItemInven item;
    item.code = code;
    item.key = key;
    item.number = number;
    return item;
}

AttritionItemInven ItemFactory::makeASellAtt(const std::string& key, const std::string& code, int number) {
    AttritionItemInven item;
    item.code = code;
    item.key = key;
    item.number = number;
    return item;
}

ResourceItemInven ItemFactory::makeRandomResItem(const MainItemsDefine& catalogue, ItemColor minColor,
                                                 ItemColor maxColor) {
    return makeAResItem(drawCode(catalogue, ItemType::RES, minColor, maxColor), 50);
}

ScrollItemInven ItemFactory::makeRandomScrollItem(const MainItemsDefine& catalogue, ItemColor minColor,
                                                  ItemColor maxColor) {
    return makeAScrollItem(drawCode(catalogue, ItemType::SCROLL, minColor, maxColor));
}

}  // namespace game
