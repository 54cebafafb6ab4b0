/*
 * Delivers what shop offers contain and keeps the records that go with a sale. Money offers take
 * two calls: requireRoom before the store charges, then obtain once it has, which pays the
 * contents, updates flags, purchase points and missions, and finally raises offerObtained. Stamina
 * is simpler, charging rubies and paying energy in one call. First-time bonuses hang on a bought
 * flag per store id, read by amountNow and set by paySingle.
 */
#include "game/economy/ShopObtain.h"

#include <vector>

#include "game/data/GameError.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/rewards/MissionData.h"
#include "game/services/property/IPropertyService.h"
#include "game/shop/ShopOffers.h"
#include "game/shop/ShopPrices.h"

namespace game {

using Shop::ShopDefine;
using Key = Services::Property::IPropertyService::Key;

ShopObtain::ShopObtain(PlayerData& player, Inventory& inventory, const MainItemsDefine& items,
                       const ShopDefine& shop, MissionData& missions,
                       Services::Property::IPropertyService& property, engine::PrefStore& store)
    : player_(player),
      inventory_(inventory),
      shop_(shop),
      missions_(missions),
      property_(property),
      bought_(store),
      payout_(player, inventory, items) {}

bool ShopObtain::firstTime(const ShopDefine::SingleItem& offer) const {
    return !bought_.bought(Shop::storeId(offer));
}

// 100 gems with a first-time bonus of 50 give 150 until the flag is set, and 100 from then on.
// Screens can call this too, as it changes nothing.
int ShopObtain::amountNow(const ShopDefine::SingleItem& offer) const {
    const int number = offer.item.number;
    return firstTime(offer) ? number + Shop::percentOf(number, offer.firstTimeBonus) : number;
}

// 50 energy with a bonusValue of 20 gives 60. This bonus does not depend on earlier purchases.
int ShopObtain::staminaAmount(const ShopDefine::SingleItem& offer) {
    const int number = offer.item.number;
    return offer.bonusValue > 0 ? number + Shop::percentOf(number, offer.bonusValue) : number;
}

void ShopObtain::paySingle(const ShopDefine::SingleItem& offer) {
    Common::Item item = offer.item;
    // The amount must be worked out before markBought below, or the first purchase would already
    // miss its bonus. It goes into a copy, leaving the shop's definition as designed.
    item.number = amountNow(offer);
    payout_.pay(item);
    bought_.markBought(Shop::storeId(offer));
}

void ShopObtain::removeAds() {
    property_.Set(Key::NoAdsBool, true);
    property_.DeleteKey(Key::EndDiscountStarterPackageWithNoAdsDateTime);
}

const ShopDefine::IapBuyData& ShopObtain::obtain(const std::string& productId) {
    const ShopDefine::Package* package = Shop::findPackage(shop_, productId);
    // Packages are searched first and win if an id were in both lists; requireRoom looks in the
    // same order, so it measures the offer that will be delivered.
    const ShopDefine::SingleItem* single = package ? nullptr : Shop::findSingleOffer(shop_, productId);
    if (!package && !single) throw GameError("NOT_EXIST");
    if (package)
        for (const auto& item : package->items) payout_.pay(item);
    else
        paySingle(*single);
    // The two pointer types share only their base, so one side is cast to give the conditional a
    // common type.
    const ShopDefine::IapBuyData* offer =
        package ? static_cast<const ShopDefine::IapBuyData*>(package) : single;
    if (Shop::removesAds(offer->productType)) removeAds();
    player_.addTotalIAPPurchared(static_cast<float>(Shop::pricePaid(*offer)));
    missions_.addDone("PURCHASER", 1);
    // Raised last, so listeners already see the items, the bought flag and the no-ads setting in
    // place.
    offerObtained(*offer);
    return *offer;
}

void ShopObtain::requireRoom(const std::string& productId) const {
    std::vector<Common::Item> gives;
    if (const auto* package = Shop::findPackage(shop_, productId))
        gives = package->items;
    else if (const auto* single = Shop::findSingleOffer(shop_, productId))
        gives = {single->item};
    else
        throw GameError("NOT_EXIST");
    using Common::ItemTypeUI;
    // Needs are summed over the whole offer, since testing items one by one would let two pieces
    // share the last free slot. Each comparison adds 1 or 0: two pieces of equipment and a scroll
    // need 2 and 1.
    int main = 0, materials = 0;
    for (const auto& item : gives) {
        main += item.type == ItemTypeUI::MAINITEM;
        materials += item.type == ItemTypeUI::RES || item.type == ItemTypeUI::SCROLL ||
                     item.type == ItemTypeUI::SCROLL_RANDOM;
    }
    if (inventory_.getFreeSlotMain() < main || inventory_.getFreeSlotResource() < materials)
        throw GameError("OUT_OF_SLOT");
}

void ShopObtain::buyStamina(int id) {
    if (id < 0 || id >= static_cast<int>(shop_.staminas.size())) throw GameError("NOT_EXIST");
    const ShopDefine::SingleItem& offer = shop_.staminas[static_cast<size_t>(id)];
    // Charged first because addRuby is what refuses a short purse; energy paid earlier would be
    // given for free.
    player_.addRuby(-Shop::pricePaid(offer));
    Common::Item energy = offer.item;
    energy.number = staminaAmount(offer);
    payout_.pay(energy);
}

}  // namespace game
