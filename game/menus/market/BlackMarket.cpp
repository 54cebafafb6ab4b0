/*
 * Shows the market's offers, runs the countdown to the free refresh, and passes purchases and paid
 * refreshes to the economy. The model holds the offers and their sold state, and setUI copies them
 * into the widgets after each change. Opening loads the model first, then starts the countdown and
 * draws. A payment either goes through, which clears `refusal` and redraws, or throws a GameError,
 * whose code is kept in `refusal` and may open a notice.
 */
#include "game/menus/market/BlackMarket.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ChestArt.h"
#include "game/art/ItemIcon.h"
#include "game/data/CustomInt.h"
#include "game/data/DatePassHelper.h"
#include "game/data/GameError.h"
#include "game/economy/MarketPurchase.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/menus/shell/OutOfSlotItem.h"
#include "game/notifiers/KeyNotifier.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

using Common::ItemTypeUI;

void play(const char* clip) {
    if (auto* sound = SoundManager::Instance()) sound->playAudio(clip);
}

/// The catalogue kind behind an item offer.
ItemType catalogueKind(ItemTypeUI type) {
    // Kinds other than RES and KEY fall through to SCROLL, so callers must deal with main items
    // and currencies before asking.
    return type == ItemTypeUI::RES   ? ItemType::RES
           : type == ItemTypeUI::KEY ? ItemType::ATTRITION
                                     : ItemType::SCROLL;
}

engine::SpriteRef pictureOf(const ItemInBM& offer) {
    switch (offer.type) {
        case ItemTypeUI::GOLD:
            return goldIcon();
        case ItemTypeUI::SKIP:
            return skipIcon();
        case ItemTypeUI::ENERGY:
            return energyIcon();
        case ItemTypeUI::RUBY:
            return rubyIcon();
        case ItemTypeUI::MAINITEM:
            return ItemWidgets::pictureOf(ItemType::MAIN, offer.code);
        default:
            return ItemWidgets::pictureOf(catalogueKind(offer.type), offer.code);
    }
}

std::string nameOf(const ItemInBM& offer, const MainItemsDefine& items) {
    switch (offer.type) {
        case ItemTypeUI::GOLD:
            return "Gold";
        case ItemTypeUI::SKIP:
            return "Skip tickets";
        case ItemTypeUI::ENERGY:
            return "Energy";
        case ItemTypeUI::RUBY:
            return "Rubies";
        default:
            break;
    }
    const NItem* item = offer.type == ItemTypeUI::MAINITEM
                            ? items.getByCode(ItemType::MAIN, offer.code)
                            : items.getByCode(catalogueKind(offer.type), offer.code);
    // An offer the catalogue does not know shows its raw code instead of a blank name.
    return item ? item->name : offer.code;
}

}  // namespace

void BlackMarket::onEnable() {
    // The model has to be loaded before anything below reads the offers.
    context_.data.checkInit(context_.assets);
    checkFreeDown();
    setUI();
}

void BlackMarket::setUI() {
    const auto& offers = context_.data.itemToBuys;
    // Bounded by both sizes: the widget arrays have a fixed length, while the offer list comes
    // from the loaded model. Slots beyond a shorter list keep their previous look.
    for (size_t i = 0; i < offers.size() && i < static_cast<size_t>(slots); ++i) {
        const ItemInBM& offer = offers[i];
        iconItems[i]->sprite = pictureOf(offer);
        numbers[i]->text = "x" + CustomInt::toString(offer.number);
        numbers[i]->gameObject().setActive(offer.number != 1);
        names[i]->text = nameOf(offer, context_.items);
        priceTexts[i]->text = std::to_string(offer.price);
        // Only a scroll has a second picture, that of the main item it produces; a scroll missing
        // from the catalogue hides it too.
        const ScrollItem* scroll =
            offer.type == ItemTypeUI::SCROLL ? context_.items.getScrollByCode(offer.code) : nullptr;
        productIcons[i]->gameObject().setActive(scroll != nullptr);
        if (scroll) productIcons[i]->sprite = ItemWidgets::pictureOf(ItemType::MAIN, scroll->codeProduct);
        const bool sold = context_.data.isSold(static_cast<int>(i));
        soldOuts[i]->setActive(sold);
        buyBtns[i]->setActive(!sold);
    }
}

void BlackMarket::checkFreeDown() {
    // Without this, each reopening or paid refresh would add another loop, and several of them
    // would write the same label and replace the offers.
    if (countDown_) stopRoutine(countDown_);
    countDown_ = startRoutine(countDown(BlackMarketData::secondsToRefresh()));
}

engine::Routine BlackMarket::countDown(int start) {
    // There is no exit condition: the loop runs until the routine is stopped. A start of zero or
    // less, as after a period that ran out while the screen was closed, replaces the offers on the
    // first pass, before any wait.
    for (int c = start;; --c) {
        if (c <= 0) {
            // The period is over: a fresh set and a new period from now.
            countDownText->text = "Free " + DatePassHelper::splitSecondToString(0, false);
            context_.data.initItem();
            BlackMarketData::restartPeriod();
            setUI();
            // Resetting the counter lets this same routine carry on into the next period; the full
            // period is shown for a second before the decrement.
            c = BlackMarketData::period;
        }
        countDownText->text = "Free " + DatePassHelper::splitSecondToString(c, false);
        co_await waitSeconds(1);
    }
}

void BlackMarket::refresh() {
    try {
        context_.purchase.refresh();
    } catch (const GameError& e) {
        refused(e.code());
        return;
    }
    refusal.clear();
    play("PayRuby");
    setUI();
    // The running routine counts in its own local variable, so it must be restarted to pick up the
    // stored period again.
    checkFreeDown();
}

void BlackMarket::buy(int id) {
    try {
        context_.purchase.buy(id);
    } catch (const GameError& e) {
        refused(e.code());
        return;
    }
    refusal.clear();
    play("PayRuby");
    setUI();
    refreshKeyNotifiers();  // a key offer may light the chest dots
}

void BlackMarket::refused(const std::string& code) {
    // Stored before any notice is chosen, so codes that open no popup can still be read by the
    // console operations.
    refusal = code;
    if (code == "NOT_ENOUGHT_RUBY") {
        play("ButtonClick");
        notEnoughtRuby->setActive(true);
    }
    if (code == "OUT_OF_SLOT" && outSlot) outSlot->init(OutOfSlotItem::TypeOut::SHOP);
}

}  // namespace game
