#pragma once

#include <string>

#include "engine/ui/UiRect.h"
#include "game/shop/ShopDefine.h"

namespace engine {
class GameObject;
}

namespace game {

class IAPSlot;
class PackageSlot;
class RubySlot;
class RubyTabSlot;
class ShopObtain;
class SlotItemInShop;
class SpecialSoundManager;
class StoreCheckout;

/// The shop's offer cards, built at `r` under `parent` and filled with
/// their offer. Money offers buy through `checkout`.
namespace ShopCards {

/// Title, picture, sale-off badge, item tiles (`tiles` of them), old and
/// current price and the buy button ("Buy").
PackageSlot& addPackage(engine::GameObject& parent, const std::string& name, engine::UiRect r,
                        const Shop::ShopDefine::Package& offer, StoreCheckout& checkout, size_t tiles);
/// Background, name, ruby picture, amount, first-time banner ("Banner") and buy button.
RubyTabSlot& addGemPack(engine::GameObject& parent, const std::string& name, engine::UiRect r,
                        const Shop::ShopDefine::SingleItem& offer, StoreCheckout& checkout,
                        const ShopObtain& obtain);
/// The item tile, first-time banner and buy button.
SlotItemInShop& addItemOffer(engine::GameObject& parent, const std::string& name, engine::UiRect r,
                             const Shop::ShopDefine::SingleItem& offer, StoreCheckout& checkout,
                             const ShopObtain& obtain);
/// Stamina offer `id`: energy picture, amount, bonus banner and the ruby
/// buy button, whose payment sounds through `sound`.
RubySlot& addStamina(engine::GameObject& parent, engine::UiRect r, ShopObtain& obtain, int id,
                     engine::GameObject& notEnoughRuby, SpecialSoundManager& sound);
/// The no-ads offer: what it does, its price and the buy button.
IAPSlot& addNoAds(engine::GameObject& parent, engine::UiRect r, const Shop::ShopDefine::Package& offer,
                  StoreCheckout& checkout);

}  // namespace ShopCards
}  // namespace game
