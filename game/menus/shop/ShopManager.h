#pragma once

#include <array>

#include "game/extras/DontDestroyBehaviour.h"
#include "game/menus/shop/ShopContext.h"
#include "game/menus/shop/StoreCheckout.h"
#include "game/shop/ShopDefine.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonSpriteChange;
class ItemInShopSlot;
class PackagesController;
class RubySlot;
class RubyTab;
class SpecialSoundManager;

/// The shop screen, one per scene that has one: five tabs (packages, gem
/// packs, items, stamina, no ads), each a button whose picture 0 marks it
/// chosen and 1 not, over its panel. The no-ads tab shows while the ads are
/// on. Enabling the object is opening the shop.
class ShopManager : public SingletonBehaviour<ShopManager> {
  public:
    enum Tab { Package = 0, Ruby = 1, Items = 2, Stamina = 3, NoAds = 4 };
    static constexpr int tabCount = 5;

    /// `sound`: the shop's own sound player, which its parts play through.
    ShopManager(const ShopContext& context, SpecialSoundManager& sound)
        : sound(sound), checkout(context.purchases, context.obtain, sound), context_(context) {}

    SpecialSoundManager& sound;

    // --- scene references (not owned), set by the builder ---
    std::array<ButtonSpriteChange*, tabCount> tabButtons{};
    std::array<engine::GameObject*, tabCount> panels{};
    PackagesController* packages = nullptr;
    RubyTab* rubyTab = nullptr;
    ItemInShopSlot* itemsTab = nullptr;
    std::vector<RubySlot*> staminas;

    /// The money offers' buy buttons ask the store through it; the scene
    /// builder sets its notice box.
    StoreCheckout checkout;

    void OnPackage() { choose(Package); }
    void OnRuby() { choose(Ruby); }
    void OnItems() { choose(Items); }
    void OnStamina() { choose(Stamina); }
    void OnNoAds() { choose(NoAds); }
    /// The close button.
    void OnClick();
    /// Opens the shop on `tab`.
    void open(Tab tab);
    /// The tab the shop shows when it next opens.
    void showOnOpen(Tab tab) { open_ = tab; }

    Tab openTab() const { return open_; }
    /// The offers this shop shows.
    const Shop::ShopDefine& catalogue() const;
    bool noAdsOffered() const;

  protected:
    void onCreate() override;
    void onEnable() override;

  private:
    void choose(Tab tab);
    void obtained(const Shop::ShopDefine::IapBuyData& offer);

    ShopContext context_;
    Tab open_ = Package;
};

/// The tab buttons' operations, in tab order.
inline constexpr std::array<void (ShopManager::*)(), ShopManager::tabCount> shopTabPresses = {
    &ShopManager::OnPackage, &ShopManager::OnRuby, &ShopManager::OnItems, &ShopManager::OnStamina,
    &ShopManager::OnNoAds};

}  // namespace game
