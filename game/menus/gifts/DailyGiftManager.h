#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/menus/gifts/GiftScreenContext.h"
#include "game/menus/gifts/RewardView.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

/// One day of the calendar: its reward, its place and how it shows.
struct DailyGiftSlotItem {
    int Index = 0;
    Common::Item item;
    RewardView view;
    engine::Image* background = nullptr;
    engine::GameObject* border = nullptr;  // the claimable day's glow
    engine::GameObject* claimedMark = nullptr;
    engine::GameObject* selected = nullptr;

    /// Claimable: the light background and its glow.
    void HightLight();
    /// Claimed: faded, with the claimed mark.
    void Disable();
    /// Not open yet: dark.
    void Lock();
};

/// The daily calendar: 28 days, one more opening on each later day the game
/// starts. The selected day's reward shows beside the days with its claim
/// button, which is live exactly when that day is claimable.
class DailyGiftManager : public engine::Component {
  public:
    explicit DailyGiftManager(const GiftScreenContext& context) : context_(context) {}

    std::vector<DailyGiftSlotItem> items;
    RewardView detail;
    engine::Button* rewardBtn = nullptr;
    OutOfSlotItem* outOfSlot = nullptr;  // the menu's; set after it is built
    int selectedDay = 0;

    /// Builds the day cells under `holder` and shows them.
    void Init(engine::GameObject& holder);
    /// Shows every day's state and selects the first day not claimed.
    void SetUI();
    /// Selects day `day`: its reward in the detail, the claim button live
    /// when it is claimable.
    void OnClick(int day);
    /// Claims the selected day; without room for it the out-of-slot popup
    /// shows and nothing is claimed.
    void Reward();

  protected:
    void onEnable() override { SetUI(); }

  private:
    void showState(DailyGiftSlotItem& slot) const;
    GiftScreenContext context_;
};

}  // namespace game
