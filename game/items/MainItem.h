#pragma once

#include <vector>

#include "game/items/MainItemType.h"
#include "game/items/NItem.h"
#include "game/items/OptionItem.h"

namespace game {

/// A piece of equipment: the slot it goes into and its bonuses in order.
class MainItem : public NItem {
  public:
    MainItemType itemType = MainItemType::ARMOR;
    std::vector<OptionItem> optionItem;

    template <class F>
    void fields(F& f) {
        NItem::fields(f);
        f("itemType", itemType);
        f("optionItem", optionItem);
    }
};

}  // namespace game
