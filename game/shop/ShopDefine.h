#pragma once

#include <string>
#include <vector>

#include "game/common/Item.h"
#include "game/data/DataModel.h"

namespace game::Shop {

/// Kind of shop offer. Stored as its number.
enum class EProductType {
    NoBilling = 0,
    StarterPackage = 1,
    MaterialPackage = 2,
    DiamondPackage = 3,
    PlatinumPackage = 4,
    SuperPackage = 5,
    RichPackage = 6,
    GemPackage1 = 7,
    GemPackage2 = 8,
    GemPackage3 = 9,
    GemPackage4 = 10,
    GemPackage5 = 11,
    GemPackage6 = 12,
    NoAds = 13,
    StarterPackageAndNoAds = 14,
    Material100 = 15,
};

/// The shop's catalogue. Stored once, read back on later starts.
class ShopDefine : public DefineModel<ShopDefine> {
  public:
    /// What every offer has. `price` and `discountPrice` are purchase
    /// points (or rubies for stamina); the real prices are in dollars.
    struct IapBuyData {
        int price = 0;
        int discountPrice = 0;
        float realPrice = 0;
        float realDiscountPrice = 0;
        int bonusValue = 0;  // percent
        bool isDiscount = false;
        EProductType productType = EProductType::NoBilling;

      protected:
        template <class F>
        void buyFields(F& f) {
            f("price", price);
            f("discountPrice", discountPrice);
            f("realPrice", realPrice);
            f("realDiscountPrice", realDiscountPrice);
            f("bonusValue", bonusValue);
            f("isDiscount", isDiscount);
            f("productType", productType);
        }
    };

    struct Package : IapBuyData {
        std::vector<Common::Item> items;
        template <class F>
        void fields(F& f) {
            buyFields(f);
            f("items", items);
        }
    };

    struct SingleItem : IapBuyData {
        Common::Item item;
        std::string code;
        int firstTimeBonus = 0;  // percent
        template <class F>
        void fields(F& f) {
            buyFields(f);
            f("item", item);
            f("code", code);
            f("firstTimeBonus", firstTimeBonus);
        }
    };

    std::vector<Package> packages;
    std::vector<SingleItem> rubys;
    std::vector<SingleItem> items;
    /// Energy offers paid in rubies.
    std::vector<SingleItem> staminas;

    /// The first package of that kind, or nullptr.
    const Package* getPackage(EProductType productType) const {
        for (const auto& package : packages)
            if (package.productType == productType) return &package;
        return nullptr;
    }

    std::string storageKey() const override { return "Shop.ShopDefine"; }
    /// The designer-file check, run again on a stored copy.
    std::string problem(const GameAssets& content) const override;
    template <class F>
    void fields(F& f) {
        f("packages", packages);
        f("rubys", rubys);
        f("items", items);
        f("staminas", staminas);
    }
};

}  // namespace game::Shop
