/*
 * Fills a package card from its offer, on top of the prices that IAPSlot writes. SetPackageData
 * supplies the offer and SetUI can then run again at any time, reusing the tiles the builder made.
 */
#include "game/menus/shop/PackageSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopOffers.h"
#include "game/shop/ShopPrices.h"

namespace game {

using Shop::EProductType;

std::string PackageSlot::titleOf(EProductType type) {
    switch (type) {
        case EProductType::StarterPackage:
            return "STARTER PACKAGE";
        case EProductType::MaterialPackage:
            return "MATERIAL PACKAGE";
        case EProductType::DiamondPackage:
            return "DIAMOND PACKAGE";
        case EProductType::PlatinumPackage:
            return "PLATINUM PACKAGE";
        case EProductType::SuperPackage:
            return "SUPER PACKAGE";
        case EProductType::RichPackage:
            return "RICH PACKAGE";
        case EProductType::StarterPackageAndNoAds:
            return "STARTER PACKAGE + NO ADS";
        case EProductType::NoAds:
            return "NO ADS";
        default:
            return Shop::productName(type);
    }
}

void PackageSlot::SetPackageData(const Shop::ShopDefine::Package& data) {
    // Set before Init, which calls SetUI: with package_ still null, that call would stop after the
    // prices.
    package_ = &data;
    Init(data, Shop::storeId(data));
}

void PackageSlot::SetUI() {
    IAPSlot::SetUI();
    if (!package_) return;
    if (title) title->text = titleOf(package_->productType);
    // The first item's picture stands for the whole package; with no items the icon keeps its
    // sprite.
    if (icon && !package_->items.empty()) icon->sprite = rewardPicture(package_->items.front());
    saleOffBadge->setActive(package_->isDiscount);
    saleOff->text = Shop::saleOffText(package_->realPrice, package_->realDiscountPrice);
    // With 4 tiles and 2 items, tiles 0 and 1 are filled and frames 2 and 3 hidden. itemFrames
    // must be at least as long as items, since both are indexed by i.
    for (size_t i = 0; i < items.size(); ++i) {
        itemFrames[i]->setActive(i < package_->items.size());
        if (i < package_->items.size()) items[i].show(package_->items[i]);
    }
}

}  // namespace game
