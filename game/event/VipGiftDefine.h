#pragma once

#include <string>
#include <vector>

#include "game/common/Item.h"
#include "game/data/DataModel.h"

namespace game::Event {

/// The VIP tiers' gifts: one stack gift per tier (five), matching
/// PlayerData.rewardIAPStackGift and PlayerDefine.iapGiftPoint.
class VipGiftDefine : public DefineModel<VipGiftDefine> {
  public:
    static constexpr int tierCount = 5;

    struct StackGift {
        std::string name;
        std::vector<Common::Item> items;

        template <class F>
        void fields(F& f) {
            f("name", name);
            f("items", items);
        }
    };

    std::vector<StackGift> stackGifts;

    std::string storageKey() const override { return "Event.VipGiftDefine"; }
    /// The designer-file check, run again on a stored copy.
    std::string problem(const GameAssets& content) const override;
    template <class F>
    void fields(F& f) {
        f("stackGifts", stackGifts);
    }
};

}  // namespace game::Event
