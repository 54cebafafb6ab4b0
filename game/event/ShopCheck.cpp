/*
 * Checks the shop definition, both as content and again for a stored copy through problem(). Each
 * offer list has its own check, built on shared ones for prices and items, and a final pass
 * compares store ids across the lists paid with money. Failures name the list entry and field.
 * Product kinds, prices paid and store ids come from the Shop helpers.
 */
#include "game/event/ShopCheck.h"

#include <set>
#include <string>
#include <utility>

#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "game/event/RewardCheck.h"
#include "game/shop/ShopOffers.h"
#include "game/shop/ShopPrices.h"

namespace game {
namespace {

using Common::ItemTypeUI;
using RewardCheck::entry;
using Shop::EProductType;
using Shop::ShopDefine;

const std::string file = "shop/ShopDefine.json";
/// Bonuses stay small enough that an amount with its bonus fits an int.
constexpr int maxPercent = 1000;
// Tighter than the general reward limit. An item of 1000000 with a 1000 percent bonus comes to
// 11000000, well inside an int.
constexpr int maxNumber = 1000000;

void fail(const std::string& where, const std::string& field, const std::string& reason) {
    ContentLoader::fail(file, where + ": field " + field + ": " + reason);
}

// The general reward check runs first and refuses amounts of 0 or less and unknown codes; the
// shop's lower ceiling is applied after it.
void checkItem(const GameAssets& assets, const std::string& where, const std::string& field,
               const Common::Item& item) {
    RewardCheck::checkItem(*assets.mainItemsDefine, file, where + ": field " + field, item);
    if (item.number > maxNumber) fail(where, field + ".number", "above " + std::to_string(maxNumber));
}

// `money` marks offers paid with real money, for which the real prices must be usable; other
// offers may leave them at 0.
void checkPrices(const std::string& where, const ShopDefine::IapBuyData& offer, bool money) {
    if (offer.price < 0 || offer.discountPrice < 0 || offer.realPrice < 0 || offer.realDiscountPrice < 0)
        fail(where, "price", "below 0");
    // All four prices share one upper limit, whether or not the offer is discounted.
    for (const auto& [field, price] : {std::pair<const char*, double>{"price", offer.price},
                                       {"discountPrice", offer.discountPrice},
                                       {"realPrice", offer.realPrice},
                                       {"realDiscountPrice", offer.realDiscountPrice}})
        ContentLoader::range(file, where + ": field " + field, price, 0, RewardCheck::maxRewardNumber);
    if (offer.bonusValue < 0 || offer.bonusValue > maxPercent) fail(where, "bonusValue", "not 0..1000");
    if (money && offer.realPrice <= 0) fail(where, "realPrice", "a money offer needs a price above 0");
    // Without a discount, the discount prices only have to be in range and need not relate to the
    // full prices.
    if (!offer.isDiscount) return;
    if (offer.discountPrice > offer.price) fail(where, "discountPrice", "above price");
    // The real discount must be strictly lower: against a realPrice of 4.99, 2.99 passes and 4.99
    // fails. The discountPrice above may equal price.
    if (money && (offer.realDiscountPrice <= 0 || offer.realDiscountPrice >= offer.realPrice))
        fail(where, "realDiscountPrice", "a discount must be above 0 and below realPrice");
}

// Covers what gem packs, item offers and stamina offers have in common; each caller then adds the
// rules of its own list.
void checkSingle(const GameAssets& assets, const std::string& where, const ShopDefine::SingleItem& offer,
                 bool money) {
    checkPrices(where, offer, money);
    checkItem(assets, where, "item", offer.item);
    if (offer.firstTimeBonus < 0 || offer.firstTimeBonus > maxPercent)
        fail(where, "firstTimeBonus", "not 0..1000");
}

void checkPackages(const ShopDefine& shop, const GameAssets& assets) {
    // Set once some package belongs to the carousel. An empty package list leaves it false and so
    // fails after the loop.
    bool carousel = false;
    for (size_t i = 0; i < shop.packages.size(); ++i) {
        const auto& offer = shop.packages[i];
        const std::string where = entry("packages", i);
        checkPrices(where, offer, true);
        // A package must either appear in the carousel or remove ads; other product kinds belong
        // to other lists.
        if (!Shop::inCarousel(offer.productType) && !Shop::removesAds(offer.productType))
            fail(where, "productType", "not a package kind (1..6, 13, 14)");
        carousel = carousel || Shop::inCarousel(offer.productType);
        // The no-ads pack may give nothing but the end of the ads.
        if (offer.items.empty() && offer.productType != EProductType::NoAds) fail(where, "items", "empty");
        for (size_t k = 0; k < offer.items.size(); ++k)
            checkItem(assets, where, entry("items", k), offer.items[k]);
    }
    if (!carousel) ContentLoader::fail(file, "packages: none of kinds 1..6 for the carousel");
    // These two kinds must exist even when the carousel has packages, so each is looked up by
    // kind.
    for (auto kind : {EProductType::NoAds, EProductType::StarterPackageAndNoAds})
        if (!shop.getPackage(kind))
            ContentLoader::fail(file, "packages: no " + Shop::productName(kind) + " package");
}

void checkRubys(const ShopDefine& shop, const GameAssets& assets) {
    for (size_t i = 0; i < shop.rubys.size(); ++i) {
        const auto& offer = shop.rubys[i];
        const std::string where = entry("rubys", i);
        checkSingle(assets, where, offer, true);
        if (!Shop::isGemPack(offer.productType)) fail(where, "productType", "not a gem pack (7..12)");
        // The code is tied to the product kind, so swapping the codes of two gem packs is caught
        // even though both codes are known names.
        if (offer.code != Shop::productName(offer.productType))
            fail(where, "code", "must be the kind's name");
        // checkSingle accepts any payable reward, so the ruby kind is required separately.
        if (offer.item.type != ItemTypeUI::RUBY) fail(where, "item.type", "a gem pack gives rubies (1)");
    }
}

void checkItems(const ShopDefine& shop, const GameAssets& assets) {
    for (size_t i = 0; i < shop.items.size(); ++i) {
        const auto& offer = shop.items[i];
        const std::string where = entry("items", i);
        checkSingle(assets, where, offer, true);
        // Gem packs and packages are refused here, which keeps their kinds out of the item list.
        if (offer.productType != EProductType::NoBilling && offer.productType != EProductType::Material100)
            fail(where, "productType", "an item offer is of kind 0 or 15");
    }
}

void checkStaminas(const ShopDefine& shop, const GameAssets& assets) {
    for (size_t i = 0; i < shop.staminas.size(); ++i) {
        const auto& offer = shop.staminas[i];
        const std::string where = entry("staminas", i);
        // Stamina is paid for in rubies, so the money rules are switched off.
        checkSingle(assets, where, offer, false);
        if (offer.item.type != ItemTypeUI::ENERGY)
            fail(where, "item.type", "a stamina offer gives energy (5)");
        // checkPrices accepts a price of 0, so the lower limit for the rubies paid is set here.
        if (Shop::pricePaid(offer) <= 0) fail(where, "price", "rubies to pay must be above 0");
    }
}

// The store knows each money offer by one id.
void checkStoreIds(const ShopDefine& shop) {
    // One set spans all three money lists, so a gem pack and a package with the same id also
    // clash. Stamina offers are left out because they are not paid with money.
    std::set<std::string> seen;
    auto add = [&seen](const std::string& where, const std::string& id) {
        if (id.empty()) fail(where, "code", "empty");
        // insert() reports false in `second` when the id is already present, so the later entry is
        // the one named.
        if (!seen.insert(id).second) fail(where, "code", "store id \"" + id + "\" is used twice");
    };
    for (size_t i = 0; i < shop.packages.size(); ++i)
        add(entry("packages", i), Shop::storeId(shop.packages[i]));
    for (size_t i = 0; i < shop.rubys.size(); ++i) add(entry("rubys", i), Shop::storeId(shop.rubys[i]));
    for (size_t i = 0; i < shop.items.size(); ++i) add(entry("items", i), Shop::storeId(shop.items[i]));
}

}  // namespace

void checkShopContent(const ShopDefine& shop, const GameAssets& assets) {
    // Packages are missing from this list because checkPackages already refuses an empty one for
    // lack of a carousel kind.
    for (auto [list, size] : {std::pair{"rubys", shop.rubys.size()}, std::pair{"items", shop.items.size()},
                              std::pair{"staminas", shop.staminas.size()}})
        if (size == 0) ContentLoader::fail(file, std::string(list) + ": empty");
    checkPackages(shop, assets);
    checkRubys(shop, assets);
    checkItems(shop, assets);
    checkStaminas(shop, assets);
    // Runs last, so each offer's kind and code have been through their own list's check before ids
    // are compared.
    checkStoreIds(shop);
}

// Applies the full shop check to this object, with item codes looked up in the catalogue of
// content.
std::string Shop::ShopDefine::problem(const GameAssets& content) const {
    return contentProblem([&] { checkShopContent(*this, content); });
}

}  // namespace game
