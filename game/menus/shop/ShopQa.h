#pragma once

#include "game/data/QaRegistry.h"

namespace game {

/// Console operations acting as the shop's buttons (the shop opens first,
/// on the tab it shows, when it is closed; a button not shown answers
/// "error: NOT_PRESSABLE"): ShopManager.OnPackage, OnRuby, OnItems,
/// OnStamina, OnNoAds (the tabs; print "ok"), PackagesController.Next and
/// Back (print the chosen card's index once the carousel has slid there)
/// and RubySlot.onClickBuy ID (stamina offer ID; prints "ok" or the
/// refusal, NOT_ENOUGHT_RUBY with its panel open).
void registerShopQa(QaRegistry& qa);

}  // namespace game
