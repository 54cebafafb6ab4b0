#pragma once

#include "game/menus/gifts/RewardView.h"
#include "game/menus/shop/IAPSlot.h"

namespace engine {
class GameObject;
}

namespace game {

class ShopObtain;

/// An item offer: the item's picture, name and amount, the first-time
/// banner while its bonus still applies, and its price.
class SlotItemInShop : public IAPSlot {
  public:
    RewardView view;
    engine::GameObject* firstTimeBanner = nullptr;
    engine::Text* bannerText = nullptr;
    const ShopObtain* obtain = nullptr;

    void init(const Shop::ShopDefine::SingleItem& item);
    void SetUI() override;

  private:
    const Shop::ShopDefine::SingleItem* item_ = nullptr;
};

}  // namespace game
