#pragma once

#include <vector>

#include "game/common/Item.h"
#include "game/data/DataModel.h"

namespace game::Event {

/// The daily-gift calendar: one reward item per day (28), matching
/// PlayerData.dailyGift. Stored once, read back on later starts.
class DailyGiftDefine : public DefineModel<DailyGiftDefine> {
  public:
    static constexpr int dayCount = 28;

    std::vector<Common::Item> items;

    std::string storageKey() const override { return "Event.DailyGiftDefine"; }
    /// The designer-file check, run again on a stored copy.
    std::string problem(const GameAssets& content) const override;
    template <class F>
    void fields(F& f) {
        f("items", items);
    }
};

}  // namespace game::Event
