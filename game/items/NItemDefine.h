#pragma once

#include <vector>

namespace game {

/// Upgrade and crafting price tables, indexed by rarity (ItemColor).
class NItemDefine {
  public:
    /// The upgrade table of one rarity, indexed by the item's current level
    /// 0..9. A gold price of -1 means that upgrade cannot be bought with gold.
    struct CostToUpgrade {
        std::vector<int> gold;
        std::vector<int> ruby;
        std::vector<int> percent;  // success chance 0..100

        template <class F>
        void fields(F& f) {
            f("gold", gold);
            f("ruby", ruby);
            f("percent", percent);
        }
    };

    std::vector<CostToUpgrade> costToUpgrade;  // one per rarity
    std::vector<int> goldCostToCraft;          // by the scroll's rarity
    std::vector<int> rubyCostToCraft;

    template <class F>
    void fields(F& f) {
        f("costToUpgrade", costToUpgrade);
        f("goldCostToCraft", goldCostToCraft);
        f("rubyCostToCraft", rubyCostToCraft);
    }
};

}  // namespace game
