#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "game/economy/Payout.h"
#include "game/shop/BoughtFlags.h"
#include "game/shop/ShopDefine.h"

namespace game {

class Inventory;
class MainItemsDefine;
class MissionData;
class PlayerData;

namespace Services::Property {
class IPropertyService;
}

/// What the shop's offers give. Money offers are paid by the store and
/// arrive here once obtained; stamina offers are bought with rubies here.
class ShopObtain {
  public:
    /// `items`: the catalogue a random scroll is drawn from; `property`:
    /// where the no-ads flag and the starter-pack end are kept; `store`:
    /// where the offers' bought flags are kept.
    ShopObtain(PlayerData& player, Inventory& inventory, const MainItemsDefine& items,
               const Shop::ShopDefine& shop, MissionData& missions,
               Services::Property::IPropertyService& property, engine::PrefStore& store);

    /// Gives the money offer with store id `productId` once: a gem pack its
    /// rubies (with its first-time bonus while its own "bought" flag is not
    /// set, then sets that flag), an item offer its item (likewise with
    /// "bought" + code), a package every item; the no-ads and starter-with-
    /// no-ads packs set the no-ads flag and end the starter offer. Every
    /// obtain adds the offer's price (discount price while discounted) to
    /// the purchase points and counts "PURCHASER" once; then raises
    /// offerObtained. Refuses "NOT_EXIST" for an id no money offer has.
    /// Nothing is refused after the fact: the store has been paid (the
    /// buy buttons check the room first, see requireRoom).
    const Shop::ShopDefine::IapBuyData& obtain(const std::string& productId);

    /// Before a money offer is sold: refuses "NOT_EXIST" for an id no money
    /// offer has and "OUT_OF_SLOT" when the inventory has no room for what
    /// it gives (one free equipment slot per piece, one material slot per
    /// material, scroll or random scroll), since a paid offer cannot be
    /// refused once delivered.
    void requireRoom(const std::string& productId) const;

    /// Buys stamina offer `id` with rubies: the discount price while
    /// discounted, else the price; gives its energy plus bonusValue %.
    /// Refuses "NOT_EXIST" for no such offer, "NOT_ENOUGHT_RUBY" before
    /// taking or giving anything.
    void buyStamina(int id);

    /// What a gem pack or item offer gives now: its amount, with the first-
    /// time bonus while the offer's flag is not set.
    int amountNow(const Shop::ShopDefine::SingleItem& offer) const;
    /// Whether the offer's first-time bonus still applies.
    bool firstTime(const Shop::ShopDefine::SingleItem& offer) const;
    /// The energy a stamina offer gives: its number plus bonusValue %.
    static int staminaAmount(const Shop::ShopDefine::SingleItem& offer);

    const Shop::ShopDefine& shop() const { return shop_; }

    /// Raised after an obtained offer was paid, with the offer.
    engine::Signal<const Shop::ShopDefine::IapBuyData&> offerObtained;

  private:
    void paySingle(const Shop::ShopDefine::SingleItem& offer);
    void removeAds();

    PlayerData& player_;
    Inventory& inventory_;
    const Shop::ShopDefine& shop_;
    MissionData& missions_;
    Services::Property::IPropertyService& property_;
    Shop::BoughtFlags bought_;
    Payout payout_;
};

}  // namespace game
