/*
 * Fills an item offer's card, adding the picture and first-time banner to what IAPSlot shows.
 */
#include "game/menus/shop/SlotItemInShop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/economy/ShopObtain.h"
#include "game/menus/shop/RubyTabSlot.h"
#include "game/shop/ShopOffers.h"

namespace game {

void SlotItemInShop::init(const Shop::ShopDefine::SingleItem& item) {
    // Set before Init, since SetUI skips the item's part while this is null.
    item_ = &item;
    Init(item, Shop::storeId(item));
}

void SlotItemInShop::SetUI() {
    IAPSlot::SetUI();
    if (!item_) return;
    view.show(item_->item);
    // Needs both a bonus and an unused first purchase.
    const bool banner = item_->firstTimeBonus > 0 && obtain->firstTime(*item_);
    firstTimeBanner->setActive(banner);
    if (banner) bannerText->text = firstTimeBannerText(item_->firstTimeBonus);
}

}  // namespace game
