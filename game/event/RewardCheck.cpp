/*
 * Decides whether a reward can be paid and turns a problem into a content failure naming the file
 * and place. itemProblem only returns text, checkItem raises it, and checkGift first narrows the
 * allowed kinds before converting to the common item form.
 */
#include "game/event/RewardCheck.h"

#include <charconv>

#include "game/data/ContentLoader.h"
#include "game/items/MainItemsDefine.h"

namespace game::RewardCheck {
namespace {

using Common::ItemTypeUI;

std::string unknown(const std::string& kind, const std::string& code) {
    return "unknown " + kind + " \"" + code + "\"";
}

// SCROLL_RANDOM names a rarity by its number; some scroll must have it.
std::string randomScrollProblem(const MainItemsDefine& catalogue, const std::string& code) {
    // The whole code must be a number: "3" parses, "3a" stops before the end, and an empty code is
    // a parse error.
    int colour = -1;
    auto [ptr, ec] = std::from_chars(code.data(), code.data() + code.size(), colour);
    if (ec != std::errc() || ptr != code.data() + code.size() || colour < 0 || colour >= itemColorCount)
        return "code \"" + code + "\" is not a rarity number 0..5";
    auto rarity = static_cast<ItemColor>(colour);
    // Using the same rarity for both ends of the range asks for scrolls of exactly that rarity.
    if (catalogue.codesInRange(ItemType::SCROLL, rarity, rarity).empty())
        return "no scroll of rarity " + code;
    return {};
}

}  // namespace

std::string itemProblem(const MainItemsDefine& catalogue, const Common::Item& item) {
    // The amount is checked before the kind, so these limits hold for every kind of reward.
    if (item.number <= 0) return "number " + std::to_string(item.number) + " gives nothing";
    // Far above any gift shipped, far below the int range the purses hold at.
    if (item.number > maxRewardNumber)
        return "number " + std::to_string(item.number) + " is above " + std::to_string(maxRewardNumber);
    switch (item.type) {
        case ItemTypeUI::GOLD:
        case ItemTypeUI::RUBY:
        case ItemTypeUI::SKIP:
        case ItemTypeUI::ENERGY:
            // These kinds are plain amounts, so their code is not looked at.
            return {};
        case ItemTypeUI::RES:
            return catalogue.getResByCode(item.code) ? std::string() : unknown("material", item.code);
        case ItemTypeUI::KEY:
            return catalogue.getAttrByCode(item.code) ? std::string() : unknown("key", item.code);
        case ItemTypeUI::SCROLL:
            return catalogue.getScrollByCode(item.code) ? std::string() : unknown("scroll", item.code);
        case ItemTypeUI::MAINITEM:
            return catalogue.getMainByCode(item.code) ? std::string() : unknown("equipment", item.code);
        case ItemTypeUI::SCROLL_RANDOM:
            return randomScrollProblem(catalogue, item.code);
    }
    // The type can come from a file as a bare number, so a value matching no case above ends here.
    return "type " + std::to_string(static_cast<int>(item.type)) + " is not a reward kind";
}

void checkItem(const MainItemsDefine& catalogue, const std::string& file, const std::string& where,
               const Common::Item& item) {
    std::string problem = itemProblem(catalogue, item);
    // An empty text is the success result; anything else becomes the reason in the failure.
    if (!problem.empty()) ContentLoader::fail(file, where + ": " + problem);
}

void checkGift(const MainItemsDefine& catalogue, const std::string& file, const std::string& where,
               const Event::GiftSlot::Gift& gift) {
    // asItem() casts the number straight to ItemTypeUI, and itemProblem would accept any kind it
    // has a case for. The narrower gift range therefore has to be checked before the conversion.
    if (static_cast<int>(gift.type) < 0 || gift.type > Event::ShopItemType::SCROLL)
        ContentLoader::fail(
            file, where + ": type " + std::to_string(static_cast<int>(gift.type)) + " is not a gift kind");
    checkItem(catalogue, file, where, gift.asItem());
}

std::string entry(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

}  // namespace game::RewardCheck
