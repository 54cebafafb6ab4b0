#pragma once

#include <string>
#include <vector>

#include "game/items/NItem.h"

namespace game {

/// A recipe: up to three materials with amounts, and the equipment it crafts.
class ScrollItem : public NItem {
  public:
    struct ItemCostResource {
        std::string code;  // material code
        int cost = 0;      // amount needed

        template <class F>
        void fields(F& f) {
            f("code", code);
            f("cost", cost);
        }
    };

    std::vector<ItemCostResource> costRes;
    std::string productIcon;
    std::string codeProduct;  // equipment code crafted
    // Designer notes only: the crafting price comes from NItemDefine by rarity.
    int goldCost = 0;
    int rubyCost = 0;

    template <class F>
    void fields(F& f) {
        NItem::fields(f);
        f("costRes", costRes);
        f("productIcon", productIcon);
        f("codeProduct", codeProduct);
        f("goldCost", goldCost);
        f("rubyCost", rubyCost);
    }
};

}  // namespace game
