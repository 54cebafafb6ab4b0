#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/menus/gifts/GiftScreenContext.h"
#include "game/menus/gifts/RewardView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// One VIP tier's panel: its stack gift's items and its claim button.
struct VipGiftSlot {
    int id = 0;
    engine::GameObject* panel = nullptr;
    std::vector<RewardView> slots;
    engine::Button* rewardBtn = nullptr;

    void setRewardBtn(bool isEnable);
};

/// The purchase-points bar: the fill with a tick at each tier's threshold,
/// one gift button per tier (GiftStack) in an even row under it, lit when
/// reached, the total and the next threshold under its tier's button.
struct IAPStackGift {
    engine::Image* fill = nullptr;
    engine::Text* total = nullptr;
    engine::Text* nextThreshold = nullptr;
    std::vector<engine::Button*> tierGifts;  // the GiftStack buttons
    std::vector<engine::Image*> tierIcons;
    std::vector<engine::GameObject*> markers;  // the shown tier's marker
    std::vector<float> tierX;
};

/// The VIP pager: one panel per tier, paged with next and prev, over the
/// purchase-points bar. A tier reached can be claimed, the current one
/// again on each later day.
class VipGiftManager : public engine::Component {
  public:
    explicit VipGiftManager(const GiftScreenContext& context) : context_(context) {}

    std::vector<VipGiftSlot> vipGiftStacks;
    IAPStackGift iapStackGift;
    engine::Text* tierName = nullptr;
    int curID = 0;

    /// Builds the tier panels under `pages` and the bar under `bar`.
    void Init(engine::GameObject& pages, engine::GameObject& bar);
    void setActiveGift(int id);
    /// Every tier's claim button live exactly when it is claimable; the bar.
    void setUI();
    void next();
    void prev();
    /// The shown tier's claim button (VipGiftSlot.reward).
    void reward(int tier);
    /// A tier's gift button on the bar (GiftStack.onClick): the same claim.
    void onStackClick(int tier);

  protected:
    /// Shows the current tier's panel (tier 0 below the first threshold).
    void onEnable() override;

  private:
    void claim(int tier);
    void setBar();
    GiftScreenContext context_;
};

}  // namespace game
