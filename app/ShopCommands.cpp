/*
 * Provides the console's shop command, which prints the shop's state as one JSON line or hands a
 * product to the local store service. The state joins two sources: the shop screen, which may not
 * exist, and the session's properties and purchases, which are read either way. ordered_json keeps
 * the keys in the order they are added, so that order is the printed one.
 */
#include "app/ShopCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/Options.h"
#include "engine/core/GameObject.h"
#include "game/economy/ShopObtain.h"
#include "game/menus/shop/PackagesController.h"
#include "game/menus/shop/ShopContext.h"
#include "game/menus/shop/ShopManager.h"
#include "game/services/property/IPropertyService.h"
#include "game/services/purchase/LocalStoreService.h"
#include "game/shop/ShopOffers.h"

namespace app {
namespace {

using Key = game::Services::Property::IPropertyService::Key;
using game::ShopManager;

const char* tabName(ShopManager::Tab tab) {
    // Indexed by the tab's enum value, so the names must follow the enum's order and a new tab
    // needs a name here.
    static const char* names[] = {"Package", "Ruby", "Items", "Stamina", "NoAds"};
    return names[tab];
}

nlohmann::ordered_json bought(const game::ShopObtain& obtain) {
    const game::Shop::ShopDefine& shop = obtain.shop();
    auto flags = nlohmann::ordered_json::object();
    for (const auto* list : {&shop.rubys, &shop.items})
        for (const auto& offer : *list) {
            // firstTime is negated: an offer still on its first purchase prints false. Offers are
            // keyed by store id, so two sharing an id would share one entry, the later one
            // winning.
            flags[game::Shop::storeId(offer)] = !obtain.firstTime(offer);
        }
    return flags;
}

void printState(Console& console) {
    auto& session = console.game().session();
    auto& property = session.shopContext().property;
    nlohmann::ordered_json line;
    const ShopManager* screen = ShopManager::Instance();
    // A screen that exists but is inactive, itself or through a parent, counts as closed; its tab
    // and carousel are still printed.
    line["open"] = screen && screen->gameObject().activeInHierarchy();
    // Without a screen this is a default-built JSON value, which prints as null.
    line["tab"] = screen ? nlohmann::ordered_json(tabName(screen->openTab())) : nlohmann::ordered_json();
    // A shop not opened yet has made no carousel: it starts on the first package.
    const int carousel = screen && screen->packages ? screen->packages->_currID : 0;
    line["carousel"] = screen ? nlohmann::ordered_json(carousel) : nlohmann::ordered_json();
    line["noAds"] = property.GetBool(Key::NoAdsBool);
    // The key is asked for first, so a discount end that was never stored prints null instead of a
    // date.
    line["starterPackEnd"] = property.HasKey(Key::EndDiscountStarterPackageWithNoAdsDateTime)
                                 ? nlohmann::ordered_json(clockText(
                                       property.GetDateTime(Key::EndDiscountStarterPackageWithNoAdsDateTime)))
                                 : nlohmann::ordered_json();
    line["bought"] = bought(session.shopObtain());
    console.out() << line.dump() << "\n";
}

}  // namespace

void addShopCommands(Console& console) {
    console.addCommand("shop", "[obtain PRODUCT|CODE]", [&console](const Console::Line& l) {
        if (l.words.empty()) return printState(console);
        if (l.words.size() != 2 || l.words[0] != "obtain")
            throw ConsoleError("usage: shop [obtain PRODUCT|CODE]");
        auto* store = console.game().engine().service<game::Services::Purchase::LocalStoreService>();
        if (!store) {
            console.out() << "error: NO_STORE\n";
            return;
        }
        // The word may name a package or a single offer; one found in neither list is answered
        // here and never reaches the store.
        if (!game::Shop::findPackage(console.game().session().shopObtain().shop(), l.words[1]) &&
            !game::Shop::findSingleOffer(console.game().session().shopObtain().shop(), l.words[1])) {
            console.out() << "error: NOT_EXIST\n";
            return;
        }
        store->deliver(l.words[1]);
        // Says that the product was known and handed over; no result of the delivery is read.
        console.out() << "ok\n";
    });
}

}  // namespace app
