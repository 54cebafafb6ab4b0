/*
 * Registers console operations that drive the shop through the same methods its buttons call. Each
 * one opens the shop if needed, checks that the button is showing, runs the method and returns a
 * text result. Refusals leave as GameError codes, a wrong offer index as a usage error.
 */
#include "game/menus/shop/ShopQa.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameError.h"
#include "game/effects/ButtonSpriteChange.h"
#include "game/menus/shop/PackagesController.h"
#include "game/menus/shop/RubySlot.h"
#include "game/menus/shop/ShopManager.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

ShopManager& openShop() {
    auto* shop = ShopManager::Instance();
    if (!shop) throw GameError("NO_MENU");
    // Activation runs ShopManager::onEnable, so a tab is already chosen when the operation
    // continues.
    if (!shop->gameObject().activeSelf()) shop->gameObject().setActive(true);
    return *shop;
}

void requireShown(const engine::GameObject& button) {
    // The whole parent chain counts: Next is refused while the Items tab is open, because its
    // panel is inactive even though the button itself is not.
    if (!button.activeInHierarchy()) throw GameError("NOT_PRESSABLE");
}

/// The tab buttons, by the names of their operations.
void addTabs(QaRegistry& qa) {
    const std::array<const char*, ShopManager::tabCount> names = {"OnPackage", "OnRuby", "OnItems",
                                                                  "OnStamina", "OnNoAds"};
    // The index is captured by value and used for both tabButtons and shopTabPresses, so names
    // must keep the order of the Tab enum.
    for (size_t tab = 0; tab < names.size(); ++tab)
        qa.add(std::string("ShopManager.") + names[tab], "", [tab](const Args& a) {
            qa::expectArgs(a, 0);
            ShopManager& shop = openShop();
            requireShown(shop.tabButtons[tab]->gameObject());
            (shop.*shopTabPresses[tab])();
            return qa::ok;
        });
}

/// Presses the carousel's button and lets the slide finish, as a player
/// who waits to see the card does.
std::string slide(engine::GameObject* PackagesController::*button, void (PackagesController::*press)()) {
    PackagesController& carousel = *openShop().packages;
    requireShown(*(carousel.*button));
    (carousel.*press)();
    // Puts the holder straight at the chosen card's resting place instead of waiting for frames,
    // then updates the buttons to match that position.
    carousel.holder->anchoredPosition.x = carousel.targetX(carousel._currID);
    carousel.refreshButtons();
    return qa::text(carousel._currID);
}

}  // namespace

void registerShopQa(QaRegistry& qa) {
    addTabs(qa);
    qa.add("PackagesController.Next", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        return slide(&PackagesController::nextButton, &PackagesController::Next);
    });
    qa.add("PackagesController.Back", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        return slide(&PackagesController::backButton, &PackagesController::Back);
    });
    qa.add("RubySlot.onClickBuy", "ID", [](const Args& a) {
        qa::expectArgs(a, 1);
        const int id = qa::toInt(a[0]);
        ShopManager& shop = openShop();
        // The offers exist only once the shop has been built, so the range is checked after
        // openShop(). With three offers, 0 to 2 pass.
        if (id < 0 || id >= static_cast<int>(shop.staminas.size()))
            throw QaUsageError("usage: RubySlot.onClickBuy 0.." + std::to_string(shop.staminas.size() - 1));
        RubySlot& slot = *shop.staminas[static_cast<size_t>(id)];
        slot.notEnoughRuby->setActive(false);  // a notice left open is dismissed first
        requireShown(*slot.gameObject().find("Buy"));
        slot.onClickBuy();
        // onClickBuy returns nothing; a refusal is read from the slot afterwards, and an empty one
        // means the purchase went through.
        if (!slot.refusal.empty()) throw GameError(slot.refusal);
        return qa::ok;
    });
}

}  // namespace game
