/*
 * Translates between offer kinds, their names and the catalogue's offers. The finders build the
 * store id of one offer after another and compare it with the wanted id, so a package is matched
 * by its kind's name and a single offer by its code.
 */
#include "game/shop/ShopOffers.h"

#include <array>

namespace game::Shop {
namespace {

// Indexed by the enum's number, so the order must follow EProductType: entry 7 is "GemPackage1".
constexpr std::array<const char*, 16> names = {
    "NoBilling",    "StarterPackage", "MaterialPackage", "DiamondPackage", "PlatinumPackage",
    "SuperPackage", "RichPackage",    "GemPackage1",     "GemPackage2",    "GemPackage3",
    "GemPackage4",  "GemPackage5",    "GemPackage6",     "NoAds",          "StarterPackageAndNoAds",
    "Material100"};

int number(EProductType type) {
    return static_cast<int>(type);
}

}  // namespace

std::string productName(EProductType type) {
    const int n = number(type);
    // The range test covers numbers cast from stored data: 16 gives "" instead of reading past the
    // table.
    return n >= 0 && n < static_cast<int>(names.size()) ? names[static_cast<size_t>(n)] : "";
}

std::optional<EProductType> productNamed(std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<EProductType>(i);
    return std::nullopt;
}

bool inCarousel(EProductType type) {
    // Relies on the carousel kinds keeping the unbroken numbers 1 to 6.
    return number(type) >= number(EProductType::StarterPackage) &&
           number(type) <= number(EProductType::RichPackage);
}

bool removesAds(EProductType type) {
    return type == EProductType::NoAds || type == EProductType::StarterPackageAndNoAds;
}

bool isGemPack(EProductType type) {
    return number(type) >= number(EProductType::GemPackage1) &&
           number(type) <= number(EProductType::GemPackage6);
}

const ShopDefine::Package* findPackage(const ShopDefine& shop, const std::string& productId) {
    for (const auto& offer : shop.packages)
        if (storeId(offer) == productId) return &offer;
    return nullptr;
}

const ShopDefine::SingleItem* findSingleOffer(const ShopDefine& shop, const std::string& productId) {
    // Gem packs are searched first, so they win if a code stands in both lists.
    for (const auto* list : {&shop.rubys, &shop.items})
        for (const auto& offer : *list)
            if (storeId(offer) == productId) return &offer;
    return nullptr;
}

}  // namespace game::Shop
