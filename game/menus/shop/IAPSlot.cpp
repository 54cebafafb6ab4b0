/*
 * Ties a money offer to its price labels and passes a click on to the checkout by store id. Init
 * stores the offer before it calls the virtual SetUI, and until then SetUI and OnClickBuy do
 * nothing.
 */
#include "game/menus/shop/IAPSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menus/shop/StoreCheckout.h"
#include "game/shop/ShopPrices.h"

namespace game {

void IAPSlot::Init(const Shop::ShopDefine::IapBuyData& offer, std::string storeId) {
    // Only the address is kept, so the offer must outlive the slot.
    data_ = &offer;
    storeId_ = std::move(storeId);
    SetUI();
}

void IAPSlot::SetUI() {
    if (!data_) return;
    if (oldPrice) {
        oldPrice->gameObject().setActive(data_->isDiscount);
        oldPrice->text = Shop::priceText(data_->realPrice);
    }
    currentPrice->text = Shop::priceText(data_->isDiscount ? data_->realDiscountPrice : data_->realPrice);
}

void IAPSlot::OnClickBuy() {
    if (data_ && checkout) checkout->buy(storeId_);
}

}  // namespace game
