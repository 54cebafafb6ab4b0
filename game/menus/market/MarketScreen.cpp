/*
 * Builds the black market's widgets and hands their addresses to the BlackMarket component, which
 * fills and updates them later. The component is attached at once, but its content is built only
 * on first use, so its widget references stay null until then. Captions that depend on an offer
 * start empty and are written by BlackMarket::setUI.
 */
#include "game/menus/market/MarketScreen.h"

#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/art/ItemIcon.h"
#include "game/art/ReadableSizes.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/menus/market/BlackMarket.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

constexpr float cardH = 256;

engine::Image& picture(GameObject& parent, const std::string& name, engine::UiRect r) {
    auto& image = ui::node(parent, name, r).addComponent<engine::Image>();
    // Pictures take no pointer hits, so the ruby drawn inside a buy button does not block the
    // press.
    image.raycastTarget = false;
    return image;
}

// Places the card in a grid of five columns and stores its widgets under index i, which must match
// the offer's index in the model. Offer 7 lands in column 2, row 1, at x = 496 and y = 266. The
// last column ends at 4 * 248 + 232 = 1224, inside the 1230-wide parent.
void buildOffer(GameObject& offers, BlackMarket& screen, int i) {
    const auto k = static_cast<size_t>(i);
    auto& card = ui::panel(offers, "Offer" + std::to_string(i),
                           {(i % 5) * 248.f, (i / 5) * 266.f, 232, cardH}, Color{40, 46, 70, 255})
                     .gameObject();
    screen.iconItems[k] = &picture(card, "Icon", {56, 10, 120, 120});
    screen.productIcons[k] = &picture(card, "Product", {128, 72, 60, 60});
    screen.numbers[k] = &ui::label(card, "Amount", {10, 96, 166, 34}, "", 26, TextAnchor::MiddleRight);
    screen.numbers[k]->bold = true;
    screen.names[k] = &ui::label(card, "Name", {8, 132, 216, 56}, "", readable::minFontSize);
    screen.names[k]->wrap = true;
    auto& buy = ui::button(card, "Buy", {30, 190, 172, 60}, "", Color{200, 50, 90, 255}, 28);
    picture(buy.gameObject(), "Ruby", {14, 12, 36, 36}).sprite = rubyIcon();
    screen.priceTexts[k] =
        &ui::label(buy.gameObject(), "Price", {54, 0, 110, 60}, "", 30, TextAnchor::MiddleLeft);
    screen.priceTexts[k]->bold = true;
    // The index is captured by value because the handler outlives this call; the screen is
    // captured by reference and must outlive the button.
    buy.whenClicked([&screen, i] { screen.buy(i); });
    screen.buyBtns[k] = &buy.gameObject();
    // The shade spans the whole card and is switched by setUI, which shows it exactly when the buy
    // button is hidden.
    auto& sold = ui::panel(card, "SoldOut", {0, 0, 232, cardH}, Color{10, 12, 20, 170}).gameObject();
    ui::label(sold, "Text", {0, 180, 232, 76}, "SOLD OUT", 32, TextAnchor::MiddleCenter,
              Color{250, 210, 90, 255})
        .bold = true;
    sold.getComponent<engine::Image>()->raycastTarget = false;
    screen.soldOuts[k] = &sold;
}

/// The refresh countdown and button, the offers and the rubies notice.
void buildContent(GameObject& root, BlackMarket& screen) {
    screen.countDownText = &ui::label(root, "CountDown", {30, 108, 400, 48}, "", 28, TextAnchor::MiddleLeft,
                                      Color{160, 230, 170, 255});
    // Filled in by addPriceButton through its last argument, so it may be used only after that
    // call; the call's return value is the price text.
    engine::Button* refresh = nullptr;
    // Its fingertip area lies between the title bar and the offers.
    ItemWidgets::addPriceButton(root, "Refresh", {1010, 92, 240, 80}, "REFRESH NOW", Color{200, 50, 90, 255},
                                refresh)
        .text = std::to_string(BlackMarketData::refreshPrice) + " rubies";
    // The shared price button's caption is drawn smaller than a phone reads.
    refresh->gameObject().find("Caption")->getComponent<engine::Text>()->fontSize = readable::minFontSize;
    refresh->whenClicked([&screen] { screen.refresh(); });
    auto& offers = ui::node(root, "Offers", {30, 180, 1230, 540});
    // The card count follows the model's offer count, so the screen's arrays and the grid stay the
    // same length.
    for (int i = 0; i < BlackMarket::slots; ++i) buildOffer(offers, screen, i);
    screen.notEnoughtRuby = &ItemWidgets::addNotice(root, "NotEnoughRuby", "Not enough rubies!");
}

}  // namespace

BlackMarket& buildMarketScreen(GameObject& canvasRoot, const MarketContext& context) {
    auto& root = ItemWidgets::addScreen(canvasRoot, "Market", "BLACK MARKET");
    auto& screen = root.addComponent<BlackMarket>(context);
    // The lambda keeps a reference to the component, which lives on this same root. It leaves
    // `outSlot` alone, so that may be set before or after the content is built.
    root.buildOnFirstUse([&screen](GameObject& made) { buildContent(made, screen); });
    return screen;
}

}  // namespace game
