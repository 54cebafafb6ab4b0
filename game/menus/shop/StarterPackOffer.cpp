/*
 * Wraps a single package card in an animated popup with a Close button, reusing the shop's card
 * builder and checkout. Needs only the ShopManager's catalogue and checkout, so the shop's own
 * content may still be unbuilt.
 */
#include "game/menus/shop/StarterPackOffer.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/economy/ShopObtain.h"
#include "game/menus/shell/PopupFrame.h"
#include "game/menus/shell/PopupsBase.h"
#include "game/menus/shop/PackageSlot.h"
#include "game/menus/shop/ShopCards.h"
#include "game/menus/shop/ShopManager.h"

namespace game {

engine::GameObject& buildStarterPackOffer(engine::GameObject& canvasRoot, ShopManager& shop) {
    namespace ui = engine::ui;
    // Dereferenced at once: the catalogue must hold this package.
    const auto& offer = *shop.catalogue().getPackage(Shop::EProductType::StarterPackageAndNoAds);
    auto& root = popupFrame(canvasRoot, "StarterPack", 1100, 600, "");
    auto& panel = popupPanel(root);
    auto& popup = animatePopup<PopupsBase>(root);
    // The tile count is this offer's own, not the carousel's shared maximum.
    ShopCards::addPackage(panel, "Offer", {20, 20, 1060, 490}, offer, shop.checkout, offer.items.size());
    ui::button(panel, "Close", {450, 520, 200, 64}, "Close", engine::Color{150, 60, 70, 255}, 28)
        .whenClicked([&popup] { popup.onClose(); });
    root.setActive(false);
    return root;
}

}  // namespace game
