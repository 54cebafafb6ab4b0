/*
 * Lets the console press the chest screen's buttons on the live screen. An opening operation
 * parses the kind, shows the screen, hides earlier result panels and checks that the matching
 * button is visible before it calls the ChestManager method. The answer is then read back from the
 * screen's refusal and lastOpened fields. Refusals leave as GameError codes, so a refused opening
 * prints no items.
 */
#include "game/menus/chests/ChestsQa.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/GameError.h"
#include "game/items/Inventory.h"
#include "game/menus/chests/ChestCountDown.h"
#include "game/menus/chests/ChestManager.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

// Throws NO_MENU while no ChestManager exists; a hidden screen is activated first, because the
// callers judge buttons by activeSelf().
ChestManager& openScreen() {
    auto* screen = ChestManager::Instance();
    if (!screen) throw GameError("NO_MENU");
    if (!screen->gameObject().activeSelf()) screen->gameObject().setActive(true);
    return *screen;
}

ChestType kindOf(const Args& a) {
    qa::expectArgs(a, 1);
    return qa::toEnum<ChestType>(a[0], {"SILVER", "GOLDEN", "DIAMOND", "LEGENDARY"});
}

std::string describe(const ChestItem& item) {
    if (const auto* res = std::get_if<ResourceItemInven>(&item))
        return res->code + " x" + std::to_string(res->number);
    // Whatever is not a material is read as a scroll, which has no amount to print.
    return std::get<ScrollItemInven>(item).code;
}

/// The drawn items one a line, or the refusal the screen showed.
std::string outcome(const ChestManager& screen) {
    // The refusal is tested before lastOpened is read, so a refused opening is never reported as a
    // draw.
    if (!screen.refusal.empty()) throw GameError(screen.refusal);
    std::string out;
    for (const ChestItem& item : screen.lastOpened) out += (out.empty() ? "" : "\n") + describe(item);
    return out;
}

using Button = engine::GameObject* ChestManager::KindRow::*;
using Action = void (ChestManager::*)(ChestType);

// The two member pointers let one body serve the five openings: `button` picks the row's field to
// test, `action` the method to run.
void addOpening(QaRegistry& qa, const char* name, Button button, Action action) {
    qa.add(name, "TYPE", [button, action](const Args& a) {
        const ChestType type = kindOf(a);
        ChestManager& screen = openScreen();
        // Dismiss what an earlier opening left open, as its OK would.
        screen.openChest->setActive(false);
        screen.openx10Chest->setActive(false);
        screen.notEnoughtRuby->setActive(false);
        // A kind without this button has a null pointer, and a hidden button means another opening
        // is on offer; both refuse, as the player could not press either.
        engine::GameObject* face = screen.rows[static_cast<size_t>(Chests::index(type))].*button;
        if (!face || !face->activeSelf()) throw GameError("NOT_PRESSABLE");
        (screen.*action)(type);
        return outcome(screen);
    });
}

}  // namespace

void registerChestsQa(QaRegistry& qa) {
    using Row = ChestManager::KindRow;
    addOpening(qa, "ChestManager.useX1Key", &Row::useKeyX1Btn, &ChestManager::useX1Key);
    addOpening(qa, "ChestManager.buyX1Key", &Row::rubyX1Btn, &ChestManager::buyX1Key);
    addOpening(qa, "ChestManager.freex1", &Row::freeX1Btn, &ChestManager::freex1);
    addOpening(qa, "ChestManager.usex10Key", &Row::useKeyX10Btn, &ChestManager::usex10Key);
    addOpening(qa, "ChestManager.buyx10Key", &Row::rubyX10Btn, &ChestManager::buyx10Key);
    // One line per free kind: its countdown, "free" when its key waits,
    // "keys" while keys of it are held.
    qa.add("ChestCountDown.checkTime", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        ChestManager& screen = openScreen();
        // The countdown is checked before setUI() redraws, because the loop below reads its answer
        // from the row widgets.
        screen.ccd->checkTime();
        screen.setUI();
        std::string out;
        for (int i = 0; i < Chests::freeKinds; ++i) {
            const auto& row = screen.rows[static_cast<size_t>(i)];
            const std::string line = row.freeX1Btn->activeSelf()     ? "free"
                                     : row.useKeyX1Btn->activeSelf() ? "keys"
                                                                     : row.countDown->text;
            out += (i ? "\n" : "") + line;
        }
        return out;
    });
}

}  // namespace game
