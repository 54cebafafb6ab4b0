#pragma once

namespace engine {
class GameObject;
}

namespace game {

class BattleNotice;
class ShopManager;
struct ShopContext;

/// Builds the shop under the canvas root, hidden; opening it is activating
/// the returned screen's object (ShopManager::open picks the tab). The menu
/// and the battle build the same shop. What it shows is made the first time
/// it opens or a path looks into it (GameObject::buildOnFirstUse); until then
/// the ShopManager's tabs, panels and offers are null. Object paths:
///   Shop/Close                          close the shop
///   Shop/Tabs/Package, Ruby, Items, Stamina, NoAds
///   Shop/Panels/Package/Back, Next       the carousel's buttons
///   Shop/Panels/Package/View/Holder/Package<i>/Buy   (Title, SaleOff/Text, OldPrice, Buy/Price)
///   Shop/Panels/Ruby/Gem<i>/Buy          (Name, Amount, Banner/Text, Buy/Price)
///   Shop/Panels/Items/Item<i>/Buy        Shop/Panels/Stamina/Stamina<i>/Buy
///   Shop/Panels/NoAds/Offer/Buy          Shop/NotEnoughRuby/Ok
/// `notice` says that a purchase is not available; the menu builds its
/// notice box later and sets `checkout.notice` itself (pass nullptr).
/// The shop's sounds play through a SpecialSoundManager built with it, on
/// the scene's object "SpecialSoundManager".
ShopManager& buildShopScreen(engine::GameObject& canvasRoot, const ShopContext& context,
                             BattleNotice* notice);

}  // namespace game
