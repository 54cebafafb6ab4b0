/*
 * Gives the inventory views one place to open popups and one shared signal for redrawing. The show
 * methods pass an item to the matching popup through the local show helper, and Instance finds the
 * manager for callers elsewhere.
 */
#include "game/menus/inventory/InventoryManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/data/Runtime.h"
#include "game/data/SessionValue.h"
#include "game/menus/inventory/MainItemInfoPop.h"
#include "game/menus/inventory/ScrollItemInfoPop.h"
#include "game/menus/inventory/StackItemInfoPop.h"

namespace game {
namespace {

// Does nothing for an unset popup or an item without a code. The popup is filled before it is
// activated, so it never appears with the previous item.
void show(ItemInfoPop* popup, const ItemInven& item) {
    if (!popup || item.code.empty()) return;
    popup->init(item);
    popup->parrent->setActive(true);
}

}  // namespace

InventoryRefresh& InventoryManager::onRefresh() {
    return SessionValue<InventoryRefresh>::get();
}

InventoryManager* InventoryManager::Instance() {
    // Covers calls made before onCreate has registered a manager; the scenes are searched only
    // once the Runtime is installed.
    if (!instance && Runtime::installed())
        instance = Runtime::engine().scenes().findComponent<InventoryManager>();
    return instance;
}

void InventoryManager::onCreate() {
    // The first manager stays registered when a second is created.
    if (!instance) instance = this;
}

void InventoryManager::onDestroy() {
    // Only the registered manager clears the pointer, so destroying another one leaves it in
    // place.
    if (instance == this) instance = nullptr;
}

void InventoryManager::showMainItemInfoPop(const ItemInven& item) {
    show(mainItemInfoPop, item);
}
void InventoryManager::showResItemInfoPop(const ItemInven& item) {
    show(resItemInfoPop, item);
}
void InventoryManager::showScrollItemInfoPop(const ItemInven& item) {
    show(scrollItemInfoPop, item);
}
void InventoryManager::showAttritionItemInfoPop(const ItemInven& item) {
    show(attrItemInfoPop, item);
}

void InventoryManager::showSellPop(SellPop::Sale item) {
    if (sellPop) sellPop->init(std::move(item));
}

}  // namespace game
