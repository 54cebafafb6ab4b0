#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/menus/gifts/GiftScreenContext.h"
#include "game/menus/gifts/RewardView.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The level-growth gifts: one card per gift with its level ("Level N",
/// counted from 1), its reward and a claim button live exactly when the
/// gift is claimable.
class GiftGrown : public engine::Component {
  public:
    explicit GiftGrown(const GiftScreenContext& context) : context_(context) {}

    struct Card {
        RewardView view;
        engine::Text* level = nullptr;
        engine::Button* rewardBtn = nullptr;
        engine::GameObject* claimedMark = nullptr;
    };
    std::vector<Card> cards;

    /// Builds the cards under `holder`.
    void Init(engine::GameObject& holder);
    void setUI();
    /// Claims gift `id`.
    void onClick(int id);

  protected:
    void onEnable() override { setUI(); }

  private:
    GiftScreenContext context_;
};

}  // namespace game
