#pragma once

#include <string>
#include <vector>

#include "game/items/AttritionItem.h"
#include "game/items/ItemType.h"
#include "game/items/MainItem.h"
#include "game/items/ResourceItem.h"
#include "game/items/ScrollItem.h"

namespace game {

/// The item catalogue. Read-only after content loading. The order of
/// `resourceItem` is the material order of the material-id table.
class MainItemsDefine {
  public:
    std::vector<MainItem> mainItem;
    std::vector<ResourceItem> resourceItem;
    std::vector<ScrollItem> scrollItems;
    std::vector<AttritionItem> attritionItems;

    // The first definition of the kind with exactly this code, or nullptr.
    const MainItem* getMainByCode(const std::string& code) const;
    const ResourceItem* getResByCode(const std::string& code) const;
    const ScrollItem* getScrollByCode(const std::string& code) const;
    const AttritionItem* getAttrByCode(const std::string& code) const;
    /// Any definition of `type` with this code (for display and sale prices).
    const NItem* getByCode(ItemType type, const std::string& code) const;

    /// A uniformly drawn definition of `type` whose rarity lies in
    /// minColor..maxColor (inclusive), or nullptr when none does.
    const NItem* getRandomItemWithRange(ItemType type, ItemColor minColor, ItemColor maxColor) const;
    /// The codes of `type` within the rarity range, in catalogue order.
    std::vector<std::string> codesInRange(ItemType type, ItemColor minColor, ItemColor maxColor) const;

    template <class F>
    void fields(F& f) {
        f("mainItem", mainItem);
        f("resourceItem", resourceItem);
        f("scrollItems", scrollItems);
        f("attritionItems", attritionItems);
    }

  private:
    std::vector<const NItem*> inRange(ItemType type, ItemColor minColor, ItemColor maxColor) const;
};

}  // namespace game
