#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/shop/ShopDefine.h"

namespace game::Shop {

/// The kind's own name ("GemPackage1"), as the store and the bought flags
/// know it; "" for a number no kind has.
std::string productName(EProductType type);
/// The kind called `name`, if any.
std::optional<EProductType> productNamed(std::string_view name);

/// A package's store id: its kind's name.
inline std::string storeId(const ShopDefine::Package& offer) {
    return productName(offer.productType);
}
/// A single offer's store id: its code (a gem pack's code is its kind's name).
inline std::string storeId(const ShopDefine::SingleItem& offer) {
    return offer.code;
}

/// The packages the carousel shows: the starter to the rich package.
bool inCarousel(EProductType type);
/// The offers whose purchase removes the ads.
bool removesAds(EProductType type);
/// The gem packs, GemPackage1 to GemPackage6.
bool isGemPack(EProductType type);

/// The package with store id `productId`, or nullptr.
const ShopDefine::Package* findPackage(const ShopDefine& shop, const std::string& productId);
/// The gem pack or item offer with store id `productId`, or nullptr
/// (stamina offers are paid in rubies, not sold by the store).
const ShopDefine::SingleItem* findSingleOffer(const ShopDefine& shop, const std::string& productId);

}  // namespace game::Shop
