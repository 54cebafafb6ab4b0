#include "game/shop/ShopPrices.h"

#include <charconv>
#include <cmath>

namespace game::Shop {

std::string priceText(float realPrice) {
    char buffer[32];
    // The shortest text that reads back as the same float: 4.99, not 4.98999977.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, realPrice - 0.01f);
    return std::string(buffer, ec == std::errc() ? end : buffer) + "$";
}

std::string saleOffText(float realPrice, float realDiscountPrice) {
    const double off =
        realPrice > 0 ? (realPrice - realDiscountPrice) / static_cast<double>(realPrice) * 100 : 0;
    // A share that is a whole percent on paper must not lose one to rounding.
    return "Sale off\n" + std::to_string(static_cast<int>(std::floor(off + 1e-6))) + "%";
}

}  // namespace game::Shop
