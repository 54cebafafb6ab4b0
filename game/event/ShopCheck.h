#pragma once

namespace game {

struct GameAssets;

namespace Shop {
class ShopDefine;
}

/// Checks the shop's catalogue (shop/ShopDefine.json, or a stored copy):
/// every offer payable with the item catalogue, money offers with a price
/// above 0 and a discount below it, store ids unique, gem packs paying
/// rubies under their kind's name, stamina offers paying energy for
/// rubies, bonuses of 0 to 1000 %, and the no-ads and starter-with-no-ads
/// packs present. Fails with ContentError naming the entry and field.
void checkShopContent(const Shop::ShopDefine& shop, const GameAssets& assets);

}  // namespace game
