#pragma once

namespace engine {
class GameObject;
}

namespace game {

class BlackMarket;
struct MarketContext;

/// Builds the black market under the menu's canvas root, hidden; opening
/// it is activating the returned screen's object. Object paths:
///   Market/TitleBar/Back          close the screen
///   Market/CountDown              "Free 59:59" until the free refresh
///   Market/Refresh                the paid refresh (50 rubies)
///   Market/Offers/Offer<i>        offer i (0..9): Icon, Product, Amount, Name, Buy, SoldOut
///   Market/NotEnoughRuby/Ok
/// The menu's out-of-slot popup is built later: set `outSlot` on the screen.
BlackMarket& buildMarketScreen(engine::GameObject& canvasRoot, const MarketContext& context);

}  // namespace game
