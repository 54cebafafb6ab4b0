#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/shop/ShopDefine.h"

namespace engine {
class Text;
}

namespace game {

class StoreCheckout;

/// A money offer on screen: its old price (shown while discounted) and its
/// current price, and a buy button that asks the store. Derived slots show
/// what the offer gives.
class IAPSlot : public engine::Component {
  public:
    engine::Text* oldPrice = nullptr;
    engine::Text* currentPrice = nullptr;
    StoreCheckout* checkout = nullptr;

    /// Shows `offer`, sold by the store as `storeId`.
    void Init(const Shop::ShopDefine::IapBuyData& offer, std::string storeId);
    /// Discounted: the old price struck beside the discount price; else the
    /// price alone (each as "4.99$").
    virtual void SetUI();
    void OnClickBuy();

    const Shop::ShopDefine::IapBuyData* data() const { return data_; }
    const std::string& storeId() const { return storeId_; }

  private:
    const Shop::ShopDefine::IapBuyData* data_ = nullptr;
    std::string storeId_;
};

}  // namespace game
