/*
 * Builds the shop in two stages. buildShopScreen makes the sound player, the hidden root and the
 * ShopManager at once; buildContent later adds the title, counters, tabs and panels. The helper
 * for each panel lays out cards from the catalogue and stores pointers to its parts in the
 * ShopManager, which works through them from then on. Money cards share the manager's checkout,
 * while stamina cards pay through ShopObtain.
 */
#include "game/menus/shop/ShopScreen.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiShapes.h"
#include "game/art/ChestArt.h"
#include "game/art/ItemIcon.h"
#include "game/economy/ShopObtain.h"
#include "game/effects/ButtonSpriteChange.h"
#include "game/effects/GoldLettering.h"
#include "game/menus/counters/Counter.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/menus/shop/ItemInShopSlot.h"
#include "game/menus/shop/PackageSlot.h"
#include "game/menus/shop/PackagesController.h"
#include "game/menus/shop/RubySlot.h"
#include "game/menus/shop/RubyTab.h"
#include "game/menus/shop/RubyTabSlot.h"
#include "game/menus/shop/ShopCards.h"
#include "game/menus/shop/ShopManager.h"
#include "game/menus/shop/SlotItemInShop.h"
#include "game/shop/ShopOffers.h"
#include "game/sound/SpecialSoundManager.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using Shop::ShopDefine;

// The tabs' fingertip areas (88 high around their centres) lie between the
// Close button's, which ends 88 down, and the panels.
constexpr float tabsTop = 100;
// Tabs are centred at 100 + 32 = 132, so their 88-high touch areas span 88 to 176, and the panels
// start exactly there. They end at 716, inside the 720-high screen.
constexpr engine::UiRect panelArea{30, 176, 1220, 540};
// Both arrays follow the Tab enum. These names become the object names of the tab buttons and of
// the panels, so changing one changes the object paths.
const char* const tabNames[ShopManager::tabCount] = {"Package", "Ruby", "Items", "Stamina", "NoAds"};
const char* const tabCaptions[ShopManager::tabCount] = {"PACKAGES", "GEMS", "ITEMS", "STAMINA", "NO ADS"};

/// A tab picture: a rounded face shading from `top` to `bottom` with a rim.
engine::SpriteRef tabFace(const char* name, Color top, Color bottom, float rimWidth, Color rim) {
    return engine::makeSprite(
        name, {236, 64}, [=](std::vector<engine::Vertex>& out, const engine::UiRect& r, Color tint) {
            // Only the tint's alpha is used: the picture can fade with its button, but a tint
            // cannot recolour it.
            auto faded = [&tint](Color c) { return Color{c.r, c.g, c.b, tint.a}; };
            engine::ui_shapes::roundedRect(out, r, 14, faded(top), faded(bottom), rimWidth, faded(rim));
        });
}

/// The tab pictures: 0 chosen (bright, gold rim), 1 not (dark).
std::vector<engine::SpriteRef> tabPictures() {
    // Made on the first call and shared by all five tabs.
    static const std::vector<engine::SpriteRef> pictures = {
        tabFace("shop-tab-chosen", {240, 150, 50, 255}, {190, 90, 30, 255}, 4, {255, 226, 120, 255}),
        tabFace("shop-tab", {62, 72, 112, 255}, {40, 46, 76, 255}, 2, {90, 100, 140, 255})};
    return pictures;
}

void addTabs(GameObject& root, ShopManager& shop) {
    auto& tabs = ui::node(root, "Tabs", {30, tabsTop, 1220, 64});
    for (int i = 0; i < ShopManager::tabCount; ++i) {
        // Buttons are 236 wide at a step of 248, which leaves 12 between neighbours: tab 2 starts
        // at 496.
        auto& button = ui::button(tabs, tabNames[i], {i * 248.f, 0, 236, 64}, tabCaptions[i],
                                  Color{255, 255, 255, 255}, 28);
        auto& look = button.gameObject().addComponent<ButtonSpriteChange>();
        look.sprites = tabPictures();
        shop.tabButtons[static_cast<size_t>(i)] = &look;
        // The member pointer is copied into the handler because the loop index is gone by the time
        // of a click.
        button.whenClicked([&shop, press = shopTabPresses[static_cast<size_t>(i)]] { (shop.*press)(); });
    }
}

void addCounter(GameObject& bar, const char* name, float x, engine::SpriteRef icon) {
    auto& box =
        ui::panel(bar, name + std::string("Box"), {x, 18, 190, 52}, Color{20, 24, 40, 230}).gameObject();
    auto& image = ui::node(box, "Icon", {8, 8, 36, 36}).addComponent<engine::Image>();
    image.sprite = std::move(icon);
    // The icon is decoration and must not take presses.
    image.raycastTarget = false;
    auto& value = ui::label(box, name, {52, 0, 130, 52}, "", 26, TextAnchor::MiddleLeft);
    value.bold = true;
    value.gameObject().addComponent<Counter>();
}

void addPackages(GameObject& panel, ShopManager& shop, const ShopDefine& catalogue) {
    std::vector<const ShopDefine::Package*> offers;
    // The largest item count among the carousel's offers, so that all cards get the same number of
    // tiles: offers with 2, 4 and 3 items give 4. It must be known before the first card is made,
    // hence the separate pass.
    size_t tiles = 1;
    for (const auto& offer : catalogue.packages)
        if (Shop::inCarousel(offer.productType)) {
            offers.push_back(&offer);
            tiles = std::max(tiles, offer.items.size());
        }
    constexpr float width = 1060;
    auto& view = ui::node(panel, "View", {80, 0, width, 540});
    // Clips the long holder to one card's width, hiding the neighbouring cards.
    view.addComponent<engine::RectMask>();
    auto& holderObject = ui::node(view, "Holder", {0, 0, width * static_cast<float>(offers.size()), 540});
    auto& holder = *holderObject.getComponent<engine::RectTransform>();
    // With the anchor at the view's middle and the pivot on the holder's left edge,
    // anchoredPosition.x is the distance from the middle to that edge: -530 shows card 0 and -1590
    // shows card 1.
    holder.anchorMin = holder.anchorMax = {0.5f, 0};
    holder.pivot = {0, 0};
    auto& carousel = panel.addComponent<PackagesController>(shop.sound);
    carousel.holder = &holder;
    // Must equal the step at which the cards are placed below. Each card is inset by 10 on both
    // sides, so neighbours lie 20 apart.
    carousel._itemWidth = width;
    for (size_t i = 0; i < offers.size(); ++i)
        carousel.packages.push_back(&ShopCards::addPackage(
            holderObject, "Package" + std::to_string(i),
            {static_cast<float>(i) * width + 10, 0, width - 20, 530}, *offers[i], shop.checkout, tiles));
    auto& back = ui::button(panel, "Back", {0, 200, 70, 120}, "<", Color{90, 100, 150, 255}, 48);
    auto& next = ui::button(panel, "Next", {1150, 200, 70, 120}, ">", Color{90, 100, 150, 255}, 48);
    back.whenClicked([&carousel] { carousel.Back(); });
    next.whenClicked([&carousel] { carousel.Next(); });
    carousel.backButton = &back.gameObject();
    carousel.nextButton = &next.gameObject();
    shop.packages = &carousel;
}

void addGemPacks(GameObject& panel, ShopManager& shop, const ShopObtain& obtain) {
    auto& tab = panel.addComponent<RubyTab>();
    const auto& gems = obtain.shop().rubys;
    for (size_t i = 0; i < gems.size(); ++i) {
        // Three packs to a row: pack 4 falls in column 1, row 1, at x 410 and y 272. Two rows end
        // at 530, within the panel's 540.
        const engine::UiRect r{static_cast<float>(i % 3) * 410, static_cast<float>(i / 3) * 272, 396, 258};
        tab.slots.push_back(
            &ShopCards::addGemPack(panel, "Gem" + std::to_string(i), r, gems[i], shop.checkout, obtain));
    }
    shop.rubyTab = &tab;
}

void addItemOffers(GameObject& panel, ShopManager& shop, const ShopObtain& obtain) {
    auto& tab = panel.addComponent<ItemInShopSlot>();
    // Taken by reference, since the item slots keep pointers to these offers; the catalogue must
    // outlive the shop.
    const auto& items = obtain.shop().items;
    // Shares 1220 among the cards with a gap of 16, up to 300 wide: four items get 289 each, three
    // are capped at 300.
    const float width = std::min(300.f, 1220.f / static_cast<float>(items.size()) - 16);
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::UiRect r{static_cast<float>(i) * (width + 16), 40, width, 440};
        tab.slots.push_back(
            &ShopCards::addItemOffer(panel, "Item" + std::to_string(i), r, items[i], shop.checkout, obtain));
    }
    shop.itemsTab = &tab;
}

void addStaminas(GameObject& panel, ShopManager& shop, ShopObtain& obtain, GameObject& notEnoughRuby) {
    const auto count = obtain.shop().staminas.size();
    // The same sharing with a higher cap: three offers get 390, four get 289.
    const float width = std::min(390.f, 1220.f / static_cast<float>(count) - 16);
    for (size_t i = 0; i < count; ++i) {
        const engine::UiRect r{static_cast<float>(i) * (width + 16), 40, width, 440};
        // The position in the catalogue is the offer's id, and it also indexes shop.staminas.
        shop.staminas.push_back(
            &ShopCards::addStamina(panel, r, obtain, static_cast<int>(i), notEnoughRuby, shop.sound));
    }
}

/// The shop's sound player, on an object of its own beside the canvas: the
/// shop's object is inactive while closed, and its close button's click
/// must play out after it closes.
SpecialSoundManager& addSoundPlayer(engine::Scene& scene, const ShopContext& context) {
    auto& object = scene.createObject("SpecialSoundManager");
    auto& effects = object.addComponent<engine::AudioSource>();
    auto& sound = object.addComponent<SpecialSoundManager>(context.volumes);
    sound.audioSource = &effects;
    return sound;
}

/// The shop's title, counters, tabs and their panels of offers.
void buildContent(GameObject& root, ShopManager& shop, const ShopContext& context) {
    auto& title = ui::label(root, "Title", {30, 14, 300, 60}, "SHOP", 48, TextAnchor::MiddleLeft);
    title.bold = true;
    GoldLettering::apply(title);
    addCounter(root, "Ruby", 560, rubyIcon());
    addCounter(root, "Energy", 770, energyIcon());
    ui::button(root, "Close", {1140, 16, 120, 56}, "Close", Color{150, 60, 70, 255}, 26).whenClicked([&shop] {
        shop.OnClick();
    });
    addTabs(root, shop);
    // All five panels are created before any is filled, because the calls below dereference
    // shop.panels.
    auto& panels = ui::node(root, "Panels", panelArea);
    for (int i = 0; i < ShopManager::tabCount; ++i)
        shop.panels[static_cast<size_t>(i)] =
            &ui::node(panels, tabNames[i], {0, 0, panelArea.w, panelArea.h});
    // One notice serves every stamina card, so it has to exist before they do.
    auto& notEnoughRuby = ItemWidgets::addNotice(root, "NotEnoughRuby", "Not enough rubies!");
    addPackages(*shop.panels[ShopManager::Package], shop, context.obtain.shop());
    addGemPacks(*shop.panels[ShopManager::Ruby], shop, context.obtain);
    addItemOffers(*shop.panels[ShopManager::Items], shop, context.obtain);
    addStaminas(*shop.panels[ShopManager::Stamina], shop, context.obtain, notEnoughRuby);
    // getPackage's result is dereferenced, so the catalogue must contain a NoAds package. The card
    // is built even when ads are already off; ShopManager::onEnable then hides its tab.
    ShopCards::addNoAds(*shop.panels[ShopManager::NoAds], {310, 20, 600, 480},
                        *context.obtain.shop().getPackage(Shop::EProductType::NoAds), shop.checkout);
}

}  // namespace

// The deferred builder copies the context struct, so the caller's own may go away, but the
// services it refers to must live as long as the shop.
ShopManager& buildShopScreen(GameObject& canvasRoot, const ShopContext& context, BattleNotice* notice) {
    SpecialSoundManager& sound = addSoundPlayer(canvasRoot.scene(), context);
    auto& root = ui::panel(canvasRoot, "Shop", {0, 0, 1280, 720}, Color{18, 22, 40, 255}).gameObject();
    // Hidden before the ShopManager is added: its onEnable uses tabButtons, which stay null until
    // the content is built.
    root.setActive(false);
    auto& shop = root.addComponent<ShopManager>(context, sound);
    shop.checkout.notice = notice;
    // Few rounds open the shop, in the menu or in a battle: its hundreds of
    // objects are made under its hidden root the first time it opens.
    root.buildOnFirstUse([&shop, context](GameObject& made) { buildContent(made, shop, context); });
    return shop;
}

}  // namespace game
