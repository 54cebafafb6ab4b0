/*
 * Builds the shop's cards in code: packages, gem packs, item offers, stamina and the no-ads offer.
 * Each builder makes a coloured panel, adds the slot component to it, creates the labels and
 * pictures and hands the slot pointers to them. The last step gives the slot its offer, which
 * makes it write its texts, so the pointers it uses must be set by then. Money offers share
 * addPrices and buy through StoreCheckout, while stamina has its own button and pays through
 * ShopObtain.
 */
#include "game/menus/shop/ShopCards.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/ChestArt.h"
#include "game/art/ItemIcon.h"
#include "game/art/ReadableSizes.h"
#include "game/effects/GoldLettering.h"
#include "game/menus/gifts/RewardView.h"
#include "game/menus/shop/PackageSlot.h"
#include "game/menus/shop/RubySlot.h"
#include "game/menus/shop/RubyTabSlot.h"
#include "game/menus/shop/SlotItemInShop.h"
#include "game/shop/ShopOffers.h"

namespace game::ShopCards {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

const Color buyGreen{40, 170, 90, 255};

// Pictures don't take pointer hits, so one laid over a button, like the ruby on the stamina
// button, doesn't catch its clicks.
engine::Image& picture(GameObject& parent, const std::string& name, engine::UiRect r,
                       engine::SpriteRef sprite) {
    auto& image = ui::node(parent, name, r).addComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

// The label starts empty; the slot or the caller writes its text later.
engine::Text& text(GameObject& parent, const std::string& name, engine::UiRect r, float size,
                   TextAnchor align = TextAnchor::MiddleCenter, Color color = {255, 255, 255, 255}) {
    auto& label = ui::label(parent, name, r, "", size, align, color);
    label.bold = true;
    return label;
}

/// A red ribbon in a card's corner with two lines of text, as high as two
/// lines at the least readable size need.
engine::Text& banner(GameObject& card, engine::UiRect r, GameObject*& badge) {
    // The text is a child of the panel and badge is set to that panel, so a slot hides ribbon and
    // text together by switching badge off.
    auto& panel = ui::panel(card, "Banner", r, Color{214, 48, 60, 255});
    panel.raycastTarget = false;
    badge = &panel.gameObject();
    return text(*badge, "Text", {0, 0, r.w, r.h}, readable::minFontSize);
}

/// The buy button with the current price on it; the old price (struck
/// through) sits left of it when `withOld`.
void addPrices(IAPSlot& slot, GameObject& card, engine::UiRect buy, bool withOld) {
    auto& button = ui::button(card, "Buy", buy, "", buyGreen, 30);
    // The price fills the button at half its height: a button 90 high gets size 45.
    slot.currentPrice = &text(button.gameObject(), "Price", {0, 0, buy.w, buy.h}, buy.h * 0.5f);
    // The slot is captured by reference; it sits on the same card as the button.
    button.whenClicked([&slot] { slot.OnClickBuy(); });
    // Without an old price the slot's oldPrice stays null, which IAPSlot::SetUI skips.
    if (!withOld) return;
    // The label is 150 wide and starts 170 left of the button, which leaves a gap of 20. At 0.6 of
    // the button's height, set down by 0.2, it is centred on it.
    const engine::UiRect old{buy.x - 170, buy.y + buy.h * 0.2f, 150, buy.h * 0.6f};
    slot.oldPrice = &text(card, "OldPrice", old, 28, TextAnchor::MiddleCenter, Color{180, 184, 200, 255});
    // The strike is a child of the old price, so it disappears with it when there is no discount.
    // For a label 54 high the bar runs from 25 to 29, across the middle.
    ui::panel(slot.oldPrice->gameObject(), "Strike", {10, old.h / 2 - 2, old.w - 20, 4},
              Color{230, 60, 60, 255})
        .raycastTarget = false;
}

GameObject& card(GameObject& parent, const std::string& name, engine::UiRect r, Color color) {
    return ui::panel(parent, name, r, color).gameObject();
}

}  // namespace

PackageSlot& addPackage(GameObject& parent, const std::string& name, engine::UiRect r,
                        const Shop::ShopDefine::Package& offer, StoreCheckout& checkout, size_t tiles) {
    auto& root = card(parent, name, r, Color{62, 42, 98, 255});
    auto& slot = root.addComponent<PackageSlot>();
    slot.checkout = &checkout;
    slot.title = &text(root, "Title", {20, 12, r.w - 230, 76}, 40);
    GoldLettering::apply(*slot.title);
    auto& frame = ui::panel(root, "IconFrame", {30, 110, 220, 240}, Color{30, 22, 52, 255});
    frame.raycastTarget = false;
    // The sprite is left empty here; PackageSlot::SetUI takes it from the package's first item.
    slot.icon = &picture(frame.gameObject(), "Icon", {30, 40, 160, 160}, {});
    auto& sale = ui::panel(root, "SaleOff", {r.w - 190, 12, 170, 90}, Color{220, 40, 50, 255});
    sale.raycastTarget = false;
    slot.saleOffBadge = &sale.gameObject();
    slot.saleOff = &text(sale.gameObject(), "Text", {0, 0, 170, 90}, 28);
    auto& row = ui::node(root, "Items", {280, 110, r.w - 300, 240});
    // Tiles share the row's width with 12 between them, up to 160 wide: on a card 900 wide, 4
    // tiles get 600 / 4 - 12 = 138, while 3 would get 188 and are cut to 160. The max keeps a
    // count of 0 from dividing by zero.
    const float tile = std::min(160.f, (r.w - 300) / static_cast<float>(std::max<size_t>(tiles, 1)) - 12);
    for (size_t k = 0; k < tiles; ++k) {
        const engine::UiRect at{static_cast<float>(k) * (tile + 12), 0, tile, 240};
        auto& back = ui::panel(row, "Item" + std::to_string(k), at, Color{40, 30, 70, 255});
        back.raycastTarget = false;
        // Tile and frame are added in the same pass, so index k means the same place in both
        // lists.
        slot.items.push_back(addRewardView(back.gameObject(), "Tile", {0, 0, tile, 240}, true));
        slot.itemFrames.push_back(&back.gameObject());
    }
    addPrices(slot, root, {r.w / 2 - 60, r.h - 120, 280, 90}, true);
    // Comes last because it runs SetUI, which writes through the price, badge and sale-off
    // pointers without a null check.
    slot.SetPackageData(offer);
    return slot;
}

RubyTabSlot& addGemPack(GameObject& parent, const std::string& name, engine::UiRect r,
                        const Shop::ShopDefine::SingleItem& offer, StoreCheckout& checkout,
                        const ShopObtain& obtain) {
    const int rank = static_cast<int>(offer.productType) - static_cast<int>(Shop::EProductType::GemPackage1);
    // Higher packs get a redder card: rank 0 gives 60 and rank 5 gives 150. The clamp comes before
    // the cast, since a value above 255 would wrap round to a dark shade.
    const auto shade = static_cast<uint8_t>(std::clamp(60 + rank * 18, 0, 255));
    auto& root = card(parent, name, r, Color{shade, 30, static_cast<uint8_t>(70 + rank * 10), 255});
    auto& slot = root.addComponent<RubyTabSlot>();
    slot.checkout = &checkout;
    slot.obtain = &obtain;
    slot.background = root.getComponent<engine::Image>();
    slot.nameText = &text(root, "Name", {14, 8, r.w - 220, 44}, 24, TextAnchor::MiddleLeft);
    GoldLettering::apply(*slot.nameText);
    // The icon grows by 8 per rank and stays centred in a 130 box: rank 0 is 80 wide with a margin
    // of 25, rank 5 is 120 with a margin of 5.
    const float side = 80.f + static_cast<float>(rank) * 8;
    slot.icon =
        &picture(root, "Icon", {20 + (130 - side) / 2, 56 + (130 - side) / 2, side, side}, rubyIcon());
    slot.amount = &text(root, "Amount", {140, 64, r.w - 146, 100}, 34);
    GoldLettering::apply(*slot.amount);
    slot.bannerText = &banner(root, {r.w - 198, 6, 190, 62}, slot.firstTimeBanner);
    addPrices(slot, root, {(r.w - 200) / 2, r.h - 72, 200, 60}, false);
    // Needs obtain, the banner and the labels in place, because the SetUI it triggers uses them at
    // once.
    slot.SetGemData(offer);
    return slot;
}

SlotItemInShop& addItemOffer(GameObject& parent, const std::string& name, engine::UiRect r,
                             const Shop::ShopDefine::SingleItem& offer, StoreCheckout& checkout,
                             const ShopObtain& obtain) {
    auto& root = card(parent, name, r, Color{36, 58, 92, 255});
    auto& slot = root.addComponent<SlotItemInShop>();
    slot.checkout = &checkout;
    slot.obtain = &obtain;
    slot.view = addRewardView(root, "Item", {20, 76, r.w - 40, 250}, true);
    // The call sets firstTimeBanner through its last argument and returns the text inside it, so
    // one line fills both fields.
    slot.bannerText = &banner(root, {10, 8, r.w - 20, 62}, slot.firstTimeBanner);
    addPrices(slot, root, {(r.w - 210) / 2, r.h - 84, 210, 66}, false);
    // The offer goes in last, once the checkout, the view, the banner and the price label are
    // connected.
    slot.init(offer);
    return slot;
}

RubySlot& addStamina(GameObject& parent, engine::UiRect r, ShopObtain& obtain, int id,
                     GameObject& notEnoughRuby, SpecialSoundManager& sound) {
    auto& root = card(parent, "Stamina" + std::to_string(id), r, Color{34, 76, 64, 255});
    auto& slot = root.addComponent<RubySlot>(obtain, id, sound);
    // The panel comes from the caller and isn't built on this card; the slot only switches it on.
    slot.notEnoughRuby = &notEnoughRuby;
    picture(root, "Icon", {(r.w - 120) / 2, 70, 120, 120}, energyIcon());
    slot.amount = &text(root, "Amount", {0, 200, r.w, 70}, 44);
    GoldLettering::apply(*slot.amount);
    ui::label(root, "Caption", {0, 268, r.w, 40}, "Energy", 26, TextAnchor::MiddleCenter,
              Color{190, 230, 200, 255});
    slot.bonusText = &banner(root, {r.w - 170, 8, 162, 62}, slot.bonusBanner);
    auto& buy = ui::button(root, "Buy", {(r.w - 220) / 2, r.h - 96, 220, 72}, "", Color{200, 50, 90, 255});
    // The ruby spans 22 to 62 on the button and the price starts at 68, left-aligned, so a longer
    // number grows away from the picture.
    picture(buy.gameObject(), "Ruby", {22, 16, 40, 40}, rubyIcon());
    slot.price = &text(buy.gameObject(), "Price", {68, 0, 140, 72}, 34, TextAnchor::MiddleLeft);
    buy.whenClicked([&slot] { slot.onClickBuy(); });
    // init writes to the amount, price and bonus banner, so it follows their creation.
    slot.init();
    return slot;
}

IAPSlot& addNoAds(GameObject& parent, engine::UiRect r, const Shop::ShopDefine::Package& offer,
                  StoreCheckout& checkout) {
    auto& root = card(parent, "Offer", r, Color{70, 40, 60, 255});
    // A plain IAPSlot is enough, as only the prices come from the offer; the title and description
    // are fixed texts written here.
    auto& slot = root.addComponent<IAPSlot>();
    slot.checkout = &checkout;
    auto& title = text(root, "Title", {0, 20, r.w, 70}, 48);
    title.text = "NO ADS";
    GoldLettering::apply(title);
    auto& about = ui::label(root, "About", {40, 110, r.w - 80, 200},
                            "No more ads between battles or when the menu opens.\n"
                            "Videos give their rewards at once, without a video.",
                            28, TextAnchor::MiddleCenter, Color{230, 232, 240, 255});
    about.wrap = true;
    addPrices(slot, root, {(r.w - 260) / 2, r.h - 120, 260, 86}, true);
    // The slot keeps a pointer to the offer, so the caller's package must outlive the card.
    slot.Init(offer, Shop::storeId(offer));
    return slot;
}

}  // namespace game::ShopCards
