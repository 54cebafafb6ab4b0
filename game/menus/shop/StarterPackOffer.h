#pragma once

namespace engine {
class GameObject;
}

namespace game {

class ShopManager;

/// The one-day starter offer as a popup under the canvas root, hidden: the
/// starter package with no ads, its sale-off badge, old and discount price
/// and a buy button that asks the store through the shop's checkout. Object
/// paths: StarterPack/Panel/Offer/Buy, StarterPack/Panel/Close. Obtaining
/// the pack hides it (the menu's no-ads rule). Returns its root.
engine::GameObject& buildStarterPackOffer(engine::GameObject& canvasRoot, ShopManager& shop);

}  // namespace game
