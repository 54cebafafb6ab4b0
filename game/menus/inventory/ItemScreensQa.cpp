/*
 * Registers console commands that drive the crafting, upgrade and inventory screens by calling the
 * screens' own methods. Each handler checks its argument count, gets its screen through opened(),
 * calls the method and returns a text: ok, or the caption or amount then on show. Failures leave
 * as GameError, thrown here directly or made from the `refusal` string a screen holds after an
 * action. No state is kept between commands, so a sequence relies on what the screens still hold:
 * a sale needs its popup on show already.
 */
#include "game/menus/inventory/ItemScreensQa.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/data/GameError.h"
#include "game/data/Runtime.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemType.h"
#include "game/items/TypeExtend.h"
#include "game/menus/craft/CrafItem.h"
#include "game/menus/inventory/Extend.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/MainItemInfoPop.h"
#include "game/menus/inventory/SellPop.h"
#include "game/menus/inventory/StackItemInfoPop.h"
#include "game/menus/upgrade/SubItemInUpgrade.h"
#include "game/menus/upgrade/UpgradeUIController.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

/// The screen on the menu's canvas root `root`, opened first when it is
/// closed; a screen not opened yet is made as it opens.
template <class Screen>
Screen& opened(const char* root) {
    // The scene is searched only while the screen has no instance. Activating the root makes the
    // screen, so Instance() is read again below.
    if (!Screen::Instance() && Runtime::installed())
        if (engine::Scene* scene = Runtime::engine().scenes().activeScene())
            if (engine::GameObject* closed = scene->find(std::string("Canvas/") + root))
                closed->setActive(true);
    Screen* screen = Screen::Instance();
    if (!screen) throw GameError("NO_MENU");
    // A screen that was made earlier and then hidden still has its instance, so it skips the
    // search above and is shown again here.
    if (!screen->gameObject().activeSelf()) screen->gameObject().setActive(true);
    return *screen;
}

InventoryManager& inventoryScreen() {
    return opened<InventoryManager>("Inventory");
}

/// "ok", or the refusal the screen showed.
std::string outcome(const std::string& refusal) {
    if (!refusal.empty()) throw GameError(refusal);
    return qa::ok;
}

template <class Popup>
Popup& shown(Popup* popup) {
    // The hierarchy check counts a popup as hidden when a parent is hidden, even if its own flag
    // is on. Nothing is opened here, unlike in opened().
    if (!popup || !popup->gameObject().activeInHierarchy()) throw GameError("NO_POPUP");
    return *popup;
}

void registerCraft(QaRegistry& qa) {
    qa.add("CrafItem.onClickToAScroll", "KEY", [](const Args& a) {
        qa::expectArgs(a, 1);
        CrafItem& craft = opened<CrafItem>("Craft");
        // The screen is already open when the key is looked up, so an unknown key fails but leaves
        // it open.
        const ScrollItemInven* scroll = DataHolder::Instance()->inventory->getScrollByKey(a[0]);
        if (!scroll) throw GameError("NOT_EXIST");
        craft.onClickToAScroll(scroll);
        return qa::ok;
    });
    qa.add("CrafItem.craft", "0|1", [](const Args& a) {
        qa::expectArgs(a, 1);
        CrafItem& craft = opened<CrafItem>("Craft");
        craft.craft(qa::toInt(a[0]));
        return outcome(craft.refusal);
    });
}

void registerUpgrade(QaRegistry& qa) {
    // `gold` is captured by value because the handlers run long after the loop variable is gone.
    for (const bool gold : {true, false})
        qa.add(gold ? "SubItemInUpgrade.upgradeGold" : "SubItemInUpgrade.upgradeRuby", "SLOT",
               [gold](const Args& a) {
                   qa::expectArgs(a, 1);
                   UpgradeUIController& screen = opened<UpgradeUIController>("Upgrade");
                   SubItemInUpgrade* panel =
                       screen.panelOf(static_cast<int>(qa::toEnum<MainItemType>(a[0], mainItemTypeNames())));
                   gold ? panel->upgradeGold() : panel->upgradeRuby();
                   return outcome(panel->refusal);
               });
}

void registerPopups(QaRegistry& qa) {
    // Prints the button's caption afterwards: "UnEquip" once the piece is worn.
    qa.add("MainItemInfoPop.equipOnclick", "KEY", [](const Args& a) {
        qa::expectArgs(a, 1);
        InventoryManager& manager = inventoryScreen();
        const MainItemInven* piece = DataHolder::Instance()->inventory->getMainItemByKey(a[0]);
        if (!piece) throw GameError("NOT_EXIST");
        // equipOnclick() takes no argument, so the popup must be given this piece first.
        manager.showMainItemInfoPop(*piece);
        manager.mainItemInfoPop->equipOnclick();
        return manager.mainItemInfoPop->equippText->text;
    });
    // Prints the chosen amount as the popup shows it ("5/12").
    qa.add("ResItemInfoPop.onSellSliderChange", "VALUE", [](const Args& a) {
        qa::expectArgs(a, 1);
        auto& popup = shown(inventoryScreen().resItemInfoPop);
        popup.onSellSliderChange(qa::toFloat(a[0]));
        return popup.numberSellText->text;
    });
    qa.add("SellPop.sell", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        auto& popup = shown(inventoryScreen().sellPop);
        popup.sell();
        return outcome(popup.refusal);
    });
    // Prints the dialog's slot count ("Equipment slots: 19/52").
    qa.add("Extend.init", "MAIN|MATERIAL|ATTRITION", [](const Args& a) {
        qa::expectArgs(a, 1);
        Extend& extend = *inventoryScreen().extend;
        extend.init(static_cast<int>(qa::toEnum<TypeExtend>(a[0], {"MAIN", "MATERIAL", "ATTRITION"})));
        return extend.content->text;
    });
    qa.add("Extend.buySlot", "NUMBER", [](const Args& a) {
        qa::expectArgs(a, 1);
        Extend& extend = *inventoryScreen().extend;
        // A dialog that is not active is set up again for the type it last held; an active one
        // keeps its current state.
        if (!extend.gameObject().activeSelf()) extend.init(static_cast<int>(extend.type));
        extend.buySlot(qa::toInt(a[0]));
        return outcome(extend.refusal);
    });
}

}  // namespace

// The handlers capture no screen and look theirs up when called, so registering needs no loaded
// menu.
void registerItemScreensQa(QaRegistry& qa) {
    registerCraft(qa);
    registerUpgrade(qa);
    registerPopups(qa);
}

}  // namespace game
