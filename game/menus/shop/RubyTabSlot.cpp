/*
 * Fills a gem pack's card and builds the rich-text strings for bonuses, which other slots can
 * share. SetUI asks ShopObtain about the first-time bonus on each call, so refreshing after a
 * purchase updates both the banner and the amount.
 */
#include "game/menus/shop/RubyTabSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CustomInt.h"
#include "game/economy/ShopObtain.h"
#include "game/shop/ShopOffers.h"
#include "game/shop/ShopPrices.h"

namespace game {

namespace {
const char* const bonusColour = "<color=#28FF00FF>";
}

std::string firstTimeBannerText(int percent) {
    return std::string("First time buy \n") + bonusColour + "+" + std::to_string(percent) + "%</color>";
}

std::string amountWithBonus(int number, int bonus, const char* separator) {
    std::string text = CustomInt::toString(number);
    // A bonus of 0 or less leaves the plain number, so callers pass 0 for "no bonus".
    if (bonus > 0)
        text += std::string(bonusColour) + separator + "+" + CustomInt::toString(bonus) + "</color>";
    return text;
}

std::string RubyTabSlot::nameOf(Shop::EProductType type) {
    // GemPackage1 gives 1 and the enumerator two values above it gives 3. The number is used only
    // if the type is a gem pack.
    const int n = static_cast<int>(type) - static_cast<int>(Shop::EProductType::GemPackage1) + 1;
    return Shop::isGemPack(type) ? "Gem pack " + std::to_string(n) : Shop::productName(type);
}

void RubyTabSlot::SetGemData(const Shop::ShopDefine::SingleItem& data) {
    // Set before Init, whose call to SetUI would otherwise return before filling the pack's own
    // labels.
    gem_ = &data;
    Init(data, Shop::storeId(data));
}

void RubyTabSlot::SetUI() {
    IAPSlot::SetUI();
    if (!gem_) return;
    isFirstTime_ = obtain->firstTime(*gem_);
    // The bonus must be both unused and above 0 %; isFirstTime_ can therefore be true while no
    // banner shows.
    const bool banner = isFirstTime_ && gem_->firstTimeBonus > 0;
    firstTimeBanner->setActive(banner);
    nameText->text = nameOf(gem_->productType);
    const int number = gem_->item.number;
    if (banner) bannerText->text = firstTimeBannerText(gem_->firstTimeBonus);
    amount->text = amountWithBonus(number, banner ? Shop::percentOf(number, gem_->firstTimeBonus) : 0, " ");
}

}  // namespace game
