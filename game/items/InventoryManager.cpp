/*
 * Shares one manager pointer class-wide: creation claims it when free, destruction releases it,
 * and Instance() searches the loaded scenes while it is empty.
 */
#include "game/items/InventoryManager.h"
#include "game/session/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/data/Runtime.h"

namespace game {

engine::Signal<const NItem*>& InventoryManager::onRefresh() { return GameSession::current().inventoryRefresh; }

InventoryManager* InventoryManager::Instance() {
    if (!instance && Runtime::installed()) instance = Runtime::engine().scenes().findComponent<InventoryManager>();
    return instance;
}

void InventoryManager::onCreate() {
    if (!instance) instance = this;
}

void InventoryManager::onDestroy() {
    // Another manager's end must not clear the pointer to the one in use.
    if (instance == this) instance = nullptr;
}

}  // namespace game
