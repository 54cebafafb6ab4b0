/*
 * Shows one stamina offer and buys it with rubies through ShopObtain. init fills the labels from
 * the catalogue entry at id, and onClickBuy turns a thrown GameError into a refusal code.
 */
#include "game/menus/shop/RubySlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/GameError.h"
#include "game/economy/ShopObtain.h"
#include "game/menus/shop/RubyTabSlot.h"
#include "game/shop/ShopPrices.h"
#include "game/sound/SpecialSoundManager.h"

namespace game {

void RubySlot::init() {
    // at() throws if id is outside the stamina offers.
    const auto& offer = obtain_.shop().staminas.at(static_cast<size_t>(id));
    // The label shows the rubies the button takes.
    price->text = std::to_string(Shop::pricePaid(offer));
    const int number = offer.item.number;
    const bool bonus = offer.bonusValue > 0;
    bonusBanner->setActive(bonus);
    if (bonus) bonusText->text = "Bonus: <color=#28FF00FF>" + std::to_string(offer.bonusValue) + "%</color>";
    amount->text = amountWithBonus(number, bonus ? Shop::percentOf(number, offer.bonusValue) : 0, "");
}

void RubySlot::onClickBuy() {
    sound_.playAudio("PayRuby");
    try {
        obtain_.buyStamina(id);
    } catch (const GameError& e) {
        refusal = e.code();
        // Other refusal codes open no panel and are only kept in refusal.
        if (refusal == "NOT_ENOUGHT_RUBY") notEnoughRuby->setActive(true);
        return;
    }
    refusal.clear();
}

}  // namespace game
