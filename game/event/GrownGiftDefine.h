#pragma once

#include <vector>

#include "game/common/Item.h"
#include "game/data/DataModel.h"

namespace game::Event {

/// The level-growth gifts (three), matching PlayerData.rewardGrownGift.
class GrownGiftDefine : public DefineModel<GrownGiftDefine> {
  public:
    static constexpr int giftCount = 3;

    struct GrownGift {
        /// Stored zero-based player level; shown as level + 1.
        int level = 0;
        Common::Item item;

        template <class F>
        void fields(F& f) {
            f("level", level);
            f("item", item);
        }
    };

    std::vector<GrownGift> growGifts;

    std::string storageKey() const override { return "Event.GrownGiftDefine"; }
    /// The designer-file check, run again on a stored copy.
    std::string problem(const GameAssets& content) const override;
    template <class F>
    void fields(F& f) {
        f("growGifts", growGifts);
    }
};

}  // namespace game::Event
