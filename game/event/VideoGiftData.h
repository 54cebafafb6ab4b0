#pragma once

#include <vector>

#include "game/data/DataModel.h"
#include "game/event/GiftSlot.h"

namespace game {

/// Today's chain of seven video gifts: each step is claimed after a watched
/// rewarded video and opens the next. Starts over on each new day.
class VideoGiftData : public StateModel<VideoGiftData> {
  public:
    static constexpr int stepCount = 7;
    static constexpr int locked = -1;
    static constexpr int claimable = 0;
    static constexpr int claimed = 1;

    /// Per step: -1 locked, 0 claimable, 1 claimed.
    std::vector<int> status = firstRun();
    /// The gift of each step (designer data; not stored with the states).
    std::vector<Event::GiftSlot::Gift> gifts;

    /// 0, -1, -1, -1, -1, -1, -1. Does not save.
    void initFirstTime() override { status = firstRun(); }
    std::string storageKey() const override { return "VideoGiftData"; }

    bool canReward(int id) const;
    /// Claims step `id` after its video: marks it claimed and opens the next
    /// step, then returns its gift for the economy to pay (nullptr when the
    /// step has none). Throws GameError "FAIL" when the step is not
    /// claimable (a locked step cannot be jumped to). Saves.
    const Event::GiftSlot::Gift* claim(int id);
    /// Opens step id + 1 (when it exists) without closing `id`. Saves.
    void unlockNext(int id);
    bool haveAReward() const;
    /// Seven steps, each -1..1.
    std::string problem(const GameAssets& content) const override;

    template <class F>
    void fields(F& f) {
        f("status", status);
    }

  private:
    static std::vector<int> firstRun() { return {0, -1, -1, -1, -1, -1, -1}; }
};

}  // namespace game
