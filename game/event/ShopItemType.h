#pragma once

namespace game::Event {

/// What a simple gift gives; the members share their numbers with the
/// first seven kinds of Common::ItemTypeUI.
enum class ShopItemType { GOLD = 0, RUBY = 1, RES = 2, SKIP = 3, KEY = 4, ENERGY = 5, SCROLL = 6 };

}  // namespace game::Event
