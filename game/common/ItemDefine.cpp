#include "game/common/ItemDefine.h"

#include <charconv>

#include "game/items/MainItemsDefine.h"

namespace game::Common {
namespace {

// The rarity number of a random scroll's code, or -1 when it is none.
int rarityOf(const std::string& code) {
    // A text such as "-4" parses in full and is returned as -4, so callers must refuse every
    // negative value, not just -1.
    int value = -1;
    auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    return error == std::errc() && end == code.data() + code.size() ? value : -1;
}

// Uses the rarity in `code` as an index into `list`. With three entries "2" finds the last one,
// while "3" and "x" both give null. The pointer refers into the caller's list and is valid only
// while that list is unchanged.
const std::string* byRarity(const std::vector<std::string>& list, const std::string& code) {
    const int i = rarityOf(code);
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

const ItemDefine::Item* ItemDefine::getItem(ItemTypeUI type) const {
    for (const auto& item : items)
        if (item.type == type) return &item;
    return nullptr;
}

// `pick` chooses the icon or the name: from a catalogue definition (NItem),
// from this table's entry (Item), or from the rarity lists (true for icons).
template <class Pick>
std::string ItemDefine::describe(ItemTypeUI type, const std::string& code, Pick pick) const {
    const MainItemsDefine& catalogue = catalogue_;
    const NItem* def = nullptr;
    switch (type) {
        case ItemTypeUI::RES:
            def = catalogue.getResByCode(code);
            break;
        case ItemTypeUI::KEY:
            def = catalogue.getAttrByCode(code);
            break;
        case ItemTypeUI::MAINITEM:
            def = catalogue.getMainByCode(code);
            break;
        case ItemTypeUI::SCROLL_RANDOM: {
            const std::string* entry = byRarity(pick.rarityList(*this), code);
            return entry ? *entry : "";
        }
        default: {
            const Item* entry = getItem(type);
            return entry && pick.ofKind(entry->type) ? pick.of(*entry) : "";
        }
    }
    return def ? pick.of(*def) : "";
}

namespace {

bool coinLike(ItemTypeUI type) {
    return type == ItemTypeUI::GOLD || type == ItemTypeUI::RUBY || type == ItemTypeUI::SKIP;
}

// Of the kinds paid by type alone, gold, rubies and skips have the table's
// picture; energy, which has a picture of its own, is named too, so a tile
// paying energy (a video gift, a stamina offer) says what it pays.
struct IconPick {
    bool ofKind(ItemTypeUI type) const { return coinLike(type); }
    const std::vector<std::string>& rarityList(const ItemDefine& d) const { return d.scrollIcons; }
    std::string of(const NItem& item) const { return item.icon; }
    std::string of(const ItemDefine::Item& item) const { return item.icon; }
};

struct NamePick {
    bool ofKind(ItemTypeUI type) const { return coinLike(type) || type == ItemTypeUI::ENERGY; }
    const std::vector<std::string>& rarityList(const ItemDefine& d) const { return d.scrollName; }
    std::string of(const NItem& item) const { return item.name; }
    std::string of(const ItemDefine::Item& item) const { return item.name; }
};

}  // namespace

std::string ItemDefine::getIcon(ItemTypeUI type, const std::string& code) const {
    return describe(type, code, IconPick{});
}

std::string ItemDefine::getName(ItemTypeUI type, const std::string& code) const {
    return describe(type, code, NamePick{});
}

ItemDefine::Vector2 ItemDefine::getScale(ItemTypeUI type) const {
    const Item* entry = getItem(type);
    return entry ? entry->scale : Vector2{};
}

}  // namespace game::Common
