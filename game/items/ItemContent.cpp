// Loads the item catalogue and the cost tables, and checks them together: bad designer data stops start-up
// naming the file, the entry and the field.
#include <set>

#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "game/items/GetItemById.h"
#include "game/items/GetScrollItemById.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemInven.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/NItemDefine.h"

namespace game {
namespace {

const std::string catalogueFile = "items/MainItemsDefine.json";
const std::string costFile = "items/NItemDefine.json";
// The largest price, sale value or bonus a designer could mean: far above
// the shipped ones, far below the int range the sums hold at.
constexpr int maxPrice = 100000000;
constexpr int maxBonus = 1000000;
constexpr int maxRecipeCost = 10000;

// Enum fields are filled from plain numbers, so a value may match no member. Members are numbered
// from 0, so count is one past the last: with count 6, 5 passes while 6 and -1 do not.
template <class E>
bool inRange(E value, int count) {
    const int v = static_cast<int>(value);
    return v >= 0 && v < count;
}

// Builds the place part of an error text, for example: entry mainItem[3] "RING-KAIRO-BLUE".
std::string entry(const std::string& list, size_t i, const std::string& code) {
    return "entry " + list + "[" + std::to_string(i) + "] \"" + code + "\"";
}

// Must never return: the checks below go on to use a value as an index right after testing it
// here.
[[noreturn]] void failCatalogue(const std::string& where, const std::string& field, const std::string& what) {
    ContentLoader::fail(catalogueFile, where + ": field " + field + ": " + what);
}

// What every definition needs: a code unique in its list, a known rarity,
// a sale price that is not negative.
template <class T>
void checkCommon(const std::vector<T>& list, const std::string& name) {
    std::set<std::string> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const NItem& item = list[i];
        const std::string where = entry(name, i, item.code);
        // Owned items are keyed as CODE|N, so a bar inside a code would blur where the code ends.
        if (item.code.empty() || item.code.find('|') != std::string::npos)
            failCatalogue(where, "code", "empty or contains \"|\"");
        // insert reports false for a code already seen. Look-ups by code give the first match, so
        // a repeated entry would stay hidden behind the earlier one.
        if (!seen.insert(item.code).second) failCatalogue(where, "code", "used twice");
        if (!inRange(item.color, itemColorCount)) failCatalogue(where, "color", "not an ItemColor");
        if (item.sellValue < 0) failCatalogue(where, "sellValue", "negative");
        // Negative values were turned away above with their own message, so what this adds is the
        // upper limit.
        ContentLoader::range(catalogueFile, where + ": field sellValue", item.sellValue, 0, maxPrice);
    }
}

void checkEquipment(const MainItemsDefine& d) {
    checkCommon(d.mainItem, "mainItem");
    for (size_t i = 0; i < d.mainItem.size(); ++i) {
        const MainItem& item = d.mainItem[i];
        const std::string where = entry("mainItem", i, item.code);
        // Has to come before the slot name is fetched below, since that uses itemType as an index
        // with no bounds check. The colour was already checked by checkCommon.
        if (!inRange(item.itemType, 6)) failCatalogue(where, "itemType", "not a MainItemType");
        // Upgrade progress and the slot screens read the slot from the code.
        const std::string expected = mainItemTypeNames()[static_cast<size_t>(item.itemType)] + "-KAIRO-" +
                                     itemColorCodeName(item.color);
        // For example, itemType 1 with colour 2 must be coded RING-KAIRO-BLUE. As codes are also
        // unique, there can be at most one item for each pair of slot and colour.
        if (item.code != expected)
            failCatalogue(where, "code", "expected \"" + expected + "\" for its slot and colour");
        if (item.optionItem.empty()) failCatalogue(where, "optionItem", "no options");
        for (size_t o = 0; o < item.optionItem.size(); ++o) {
            const OptionItem& option = item.optionItem[o];
            const std::string field = "optionItem[" + std::to_string(o) + "]";
            if (!inRange(option.type, 2)) failCatalogue(where, field + ".type", "not a TypeBonus");
            if (!inRange(option.increTarget, 7))
                failCatalogue(where, field + ".increTarget", "not an IncreaTarget");
            // A bonus adds to a stat: a negative one, or one beyond the stats' room at the top level, is a
            // slip.
            const std::string at = where + ": field " + field;
            ContentLoader::range(catalogueFile, at + ".value", option.value, 0, maxBonus);
            ContentLoader::range(catalogueFile, at + ".increaPerlevel", option.increaPerlevel, 0, maxBonus);
            // Both parts can be within their limits while the sum is not: 500000 plus 60000 per
            // level gives 500000 + 60000 x 10 = 1100000 at level 10, which is above maxBonus.
            ContentLoader::range(catalogueFile, at + " at the top level",
                                 option.getValue(MainItemInven::maxLevel), 0, maxBonus);
        }
    }
    // These are the six slot words of MainItemType, so every slot is sure to have a white item to
    // look up.
    for (const char* slot : {"ARMOR", "RING", "AMULET", "SHOE", "PANTS", "GLOVER"})
        if (!d.getMainByCode(std::string(slot) + "-KAIRO-WHITE"))
            failCatalogue("entry mainItem", "code",
                          std::string("starter item \"") + slot + "-KAIRO-WHITE\" missing");
}

void checkMaterials(const MainItemsDefine& d) {
    checkCommon(d.resourceItem, "resourceItem");
    checkCommon(d.attritionItems, "attritionItems");
    const auto& ids = GetItemById::getInstance();
    // One material per id is required before the loop below, which uses the ids to index the list.
    if (d.resourceItem.size() != ids.size())
        failCatalogue("entry resourceItem", "length",
                      "expected " + std::to_string(ids.size()) + " materials, one per id");
    for (const auto& [id, code] : ids) {
        // A material's id is its position plus 1, so id 1 is entry 0 and id 5 is entry 4.
        // Reordering the list in the designer file therefore fails here even when every code is
        // still present.
        const auto i = static_cast<size_t>(id - 1);
        if (d.resourceItem[i].code != code)
            failCatalogue(entry("resourceItem", i, d.resourceItem[i].code), "code",
                          "material id " + std::to_string(id) + " is \"" + code + "\"");
    }
    for (size_t i = 0; i < d.resourceItem.size(); ++i) {
        const ResourceItem& m = d.resourceItem[i];
        // Equal bounds are fine and mean a fixed amount, such as 3 and 3. A minimum of 0 is
        // refused, so a drop range never includes nothing.
        if (m.minDrop < 1 || m.maxDrop < m.minDrop)
            failCatalogue(entry("resourceItem", i, m.code), "minDrop", "needs 1 <= minDrop <= maxDrop");
        ContentLoader::range(catalogueFile, entry("resourceItem", i, m.code) + ": field maxDrop", m.maxDrop,
                             1, Inventory::maxStack);
    }
    for (const char* key : {"SILVER-KEY", "GOLDEN-KEY", "DIAMOND-KEY", "LEGENDARY-KEY"})
        if (!d.getAttrByCode(key))
            failCatalogue("entry attritionItems", "code", std::string("key \"") + key + "\" missing");
}

void checkScrolls(const MainItemsDefine& d) {
    checkCommon(d.scrollItems, "scrollItems");
    for (size_t i = 0; i < d.scrollItems.size(); ++i) {
        const ScrollItem& s = d.scrollItems[i];
        const std::string where = entry("scrollItems", i, s.code);
        // The product is an equipment code, so a scroll can only name an entry of mainItem and not
        // a material or another scroll.
        if (!d.getMainByCode(s.codeProduct))
            failCatalogue(where, "codeProduct", "no equipment \"" + s.codeProduct + "\"");
        if (s.costRes.empty() || s.costRes.size() > 3)
            failCatalogue(where, "costRes", "needs 1 to 3 materials");
        for (size_t r = 0; r < s.costRes.size(); ++r) {
            const std::string field = "costRes[" + std::to_string(r) + "]";
            // Ingredients are looked up among the materials alone; a key from attritionItems does
            // not count as one.
            if (!d.getResByCode(s.costRes[r].code))
                failCatalogue(where, field + ".code", "no material \"" + s.costRes[r].code + "\"");
            if (s.costRes[r].cost < 1) failCatalogue(where, field + ".cost", "must be at least 1");
            ContentLoader::range(catalogueFile, where + ": field " + field + ".cost", s.costRes[r].cost, 1,
                                 maxRecipeCost);
        }
    }
    // Unlike material ids, scroll ids do not fix a position in the list. Each listed code only has
    // to exist, so the order is free and further scrolls may be added.
    for (const auto& [id, code] : GetScrollItemById::getInstance())
        if (!d.getScrollByCode(code))
            failCatalogue("entry scrollItems", "code",
                          "scroll id " + std::to_string(id) + " \"" + code + "\" missing");
}

// Runs before a table is read, because checkCosts indexes with plain brackets and relies on the
// size being exact.
void checkLength(const std::string& where, const std::string& field, size_t size, size_t expected) {
    if (size != expected)
        ContentLoader::fail(costFile, where + ": field " + field + ": has " + std::to_string(size) +
                                          " entries, expected " + std::to_string(expected));
}

void checkCosts(const NItemDefine& d) {
    const auto colours = static_cast<size_t>(itemColorCount);
    checkLength("entry costToUpgrade", "length", d.costToUpgrade.size(), colours);
    for (size_t c = 0; c < colours; ++c) {
        const auto& t = d.costToUpgrade[c];
        const std::string where = "entry costToUpgrade[" + std::to_string(c) + "] (" +
                                  itemColorCodeName(static_cast<ItemColor>(c)) + ")";
        // Ten entries stand for the current levels 0 to 9. Level 10 is the top, so it has no price
        // for a next step.
        checkLength(where, "gold", t.gold.size(), 10);
        checkLength(where, "ruby", t.ruby.size(), 10);
        checkLength(where, "percent", t.percent.size(), 10);
        for (size_t l = 0; l < 10; ++l) {
            const std::string at = "[" + std::to_string(l) + "]";
            // A gold price of -1 marks an upgrade that gold cannot buy, so 0 and anything below -1
            // are refused. Ruby has no such mark and always needs a price, which leaves every
            // upgrade with at least one way to pay.
            if (t.gold[l] < -1 || t.gold[l] == 0)
                ContentLoader::fail(costFile, where + ": field gold" + at + ": must be -1 or positive");
            if (t.ruby[l] < 1)
                ContentLoader::fail(costFile, where + ": field ruby" + at + ": must be positive");
            if (t.percent[l] < 0 || t.percent[l] > 100)
                ContentLoader::fail(costFile, where + ": field percent" + at + ": must be 0..100");
            ContentLoader::range(costFile, where + ": field gold" + at, t.gold[l], -1, maxPrice);
            ContentLoader::range(costFile, where + ": field ruby" + at, t.ruby[l], 1, maxPrice);
        }
    }
    // Both lengths are settled before the loops, which read the two lists with the same index.
    checkLength("entry goldCostToCraft", "length", d.goldCostToCraft.size(), colours);
    checkLength("entry rubyCostToCraft", "length", d.rubyCostToCraft.size(), colours);
    // Zero passes here, unlike in the upgrade tables, so a craft may cost nothing in either
    // currency.
    for (size_t c = 0; c < colours; ++c)
        if (d.goldCostToCraft[c] < 0 || d.rubyCostToCraft[c] < 0)
            ContentLoader::fail(costFile, "entry craft cost[" + std::to_string(c) +
                                              "]: field goldCostToCraft/rubyCostToCraft: negative");
    // A second pass sets the upper limit, once no negative price is left in either list.
    for (size_t c = 0; c < colours; ++c) {
        const std::string at = "[" + std::to_string(c) + "]";
        ContentLoader::range(costFile, "entry goldCostToCraft" + at, d.goldCostToCraft[c], 0, maxPrice);
        ContentLoader::range(costFile, "entry rubyCostToCraft" + at, d.rubyCostToCraft[c], 0, maxPrice);
    }
}

}  // namespace

// Fills the two objects in place, so assets must already hold both. Scrolls are checked after
// equipment and materials because they refer to both by code, and so are matched against lists
// that have already passed. The first failed check ends the load, and the later ones do not run.
void loadItemContent(GameAssets& assets, const ContentLoader& loader) {
    loader.load(catalogueFile, *assets.mainItemsDefine);
    loader.load(costFile, *assets.nItemDefine);
    checkEquipment(*assets.mainItemsDefine);
    checkMaterials(*assets.mainItemsDefine);
    checkScrolls(*assets.mainItemsDefine);
    checkCosts(*assets.nItemDefine);
}

}  // namespace game
