#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/menus/gifts/GiftScreenContext.h"
#include "game/menus/gifts/RewardView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

/// Today's chain of seven video gifts: each step pays after a rewarded
/// video watched to the end and opens the next. A video that does not show
/// or ends early shows the not-ready panel and leaves the step claimable.
class VideoGift : public engine::Component {
  public:
    explicit VideoGift(const GiftScreenContext& context) : context_(context) {}

    struct Step {
        RewardView view;
        engine::Button* rewardBtn = nullptr;
        engine::GameObject* claimedMark = nullptr;
    };
    std::vector<Step> steps;
    engine::GameObject* vidNotReady = nullptr;
    int curId = -1;

    /// Builds the steps under `holder`.
    void Init(engine::GameObject& holder);
    void setUI();
    /// Asks for a video for step `id`; pays it when the video was watched.
    void reward(int id);

  protected:
    void onEnable() override { setUI(); }

  private:
    void watched(int id, bool success);
    GiftScreenContext context_;
};

}  // namespace game
