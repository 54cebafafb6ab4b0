/*
 * Keeps one of five tabs open in step with its button picture and panel. Every way of switching,
 * whether a tab press, open() or enabling the object, ends in choose(), which also records the tab
 * in open_ for the next opening. Purchases arrive through the offerObtained event and refresh the
 * slots.
 */
#include "game/menus/shop/ShopManager.h"

#include "engine/core/GameObject.h"
#include "game/economy/ShopObtain.h"
#include "game/effects/ButtonSpriteChange.h"
#include "game/menus/shop/ItemInShopSlot.h"
#include "game/menus/shop/RubyTab.h"
#include "game/services/property/IPropertyService.h"
#include "game/shop/ShopOffers.h"
#include "game/sound/SpecialSoundManager.h"

namespace game {

using Key = Services::Property::IPropertyService::Key;

void ShopManager::onCreate() {
    SingletonBehaviour<ShopManager>::onCreate();
    listen(context_.obtain.offerObtained,
           [this](const Shop::ShopDefine::IapBuyData& offer) { obtained(offer); });
}

const Shop::ShopDefine& ShopManager::catalogue() const {
    return context_.obtain.shop();
}

bool ShopManager::noAdsOffered() const {
    return !context_.property.GetBool(Key::NoAdsBool);
}

void ShopManager::onEnable() {
    // Ads may have been removed while the shop was closed, so the tab's visibility is decided at
    // each opening.
    tabButtons[NoAds]->gameObject().setActive(noAdsOffered());
    choose(open_ == NoAds && !noAdsOffered() ? Package : open_);
}

void ShopManager::open(Tab tab) {
    // Set before activation, because setActive(true) runs onEnable, which chooses open_.
    open_ = tab;
    if (gameObject().activeSelf())
        choose(tab);
    else
        gameObject().setActive(true);
}

void ShopManager::choose(Tab tab) {
    sound.playAudio("ButtonClick");
    for (int i = 0; i < tabCount; ++i) {
        tabButtons[static_cast<size_t>(i)]->change(1);
        panels[static_cast<size_t>(i)]->setActive(false);
    }
    tabButtons[tab]->change(0);
    panels[tab]->setActive(true);
    open_ = tab;
}

void ShopManager::OnClick() {
    sound.playAudio("ButtonClick");
    gameObject().setActive(false);
}

void ShopManager::obtained(const Shop::ShopDefine::IapBuyData& offer) {
    // The builder sets itemsTab in the same pass as rubyTab, so this one test covers both.
    if (!rubyTab) return;  // not opened yet: it shows what is obtained as it is made
    rubyTab->refresh();
    itemsTab->refresh();
    if (!Shop::removesAds(offer.productType)) return;
    tabButtons[NoAds]->gameObject().setActive(false);
    // A closed shop is left alone, without a click sound; onEnable falls back to Package later.
    if (open_ == NoAds && gameObject().activeInHierarchy()) choose(Package);
}

}  // namespace game
