/*
 * Lets the console press the black market's buttons through the screen's own buy and refresh. Each
 * operation opens the screen, acts, and then turns the `refusal` left behind into a GameError, or
 * returns the ok text when it is empty.
 */
#include "game/menus/market/MarketQa.h"

#include "engine/core/GameObject.h"
#include "game/data/GameError.h"
#include "game/menus/market/BlackMarket.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

BlackMarket& openScreen() {
    auto* screen = BlackMarket::Instance();
    if (!screen) throw GameError("NO_MENU");
    if (!screen->gameObject().activeSelf()) screen->gameObject().setActive(true);
    // Must follow the activation, because this reference stays null until the screen's content is
    // built on first opening.
    screen->notEnoughtRuby->setActive(false);  // a notice left open is dismissed first
    return *screen;
}

std::string outcome(const BlackMarket& screen) {
    if (!screen.refusal.empty()) throw GameError(screen.refusal);
    return qa::ok;
}

}  // namespace

void registerMarketQa(QaRegistry& qa) {
    qa.add("BlackMarket.buy", "ID", [](const Args& a) {
        qa::expectArgs(a, 1);
        const int id = qa::toInt(a[0]);
        // Checked before openScreen, so a bad number does not open the screen.
        if (id < 0 || id >= BlackMarket::slots) throw QaUsageError("usage: BlackMarket.buy 0..9");
        BlackMarket& screen = openScreen();
        // setUI hides the buy button of a sold offer, so a hidden button means there is nothing to
        // press.
        if (!screen.buyBtns[static_cast<size_t>(id)]->activeSelf()) throw GameError("NOT_PRESSABLE");
        screen.buy(id);
        return outcome(screen);
    });
    qa.add("BlackMarket.refresh", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        BlackMarket& screen = openScreen();
        screen.refresh();
        return outcome(screen);
    });
}

}  // namespace game
