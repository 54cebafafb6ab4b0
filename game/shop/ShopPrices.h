#pragma once

#include <string>

#include "game/shop/ShopDefine.h"

namespace game::Shop {

/// A money price as every price label shows it: the price minus 0.01 and
/// "$" ("4.99$" for 5).
std::string priceText(float realPrice);
/// "Sale off\n" and the whole percent the discount takes off ("Sale off\n60%"
/// for 10 down to 4).
std::string saleOffText(float realPrice, float realDiscountPrice);
/// What the offer costs in its own points: the discount price while it is
/// discounted (rubies for stamina, purchase points for money offers).
inline int pricePaid(const ShopDefine::IapBuyData& offer) {
    return offer.isDiscount ? offer.discountPrice : offer.price;
}
/// The whole part of `percent` % of `number` (a bonus amount).
inline int percentOf(int number, int percent) {
    return static_cast<int>(static_cast<long long>(number) * percent / 100);
}

}  // namespace game::Shop
