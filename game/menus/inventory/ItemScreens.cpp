#include "game/menus/inventory/ItemScreens.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/items/Inventory.h"
#include "game/menus/craft/CraftScreen.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/InventoryScreen.h"
#include "game/menus/inventory/LibraryScreen.h"
#include "game/menus/upgrade/UpgradeScreen.h"
#include "game/menus/upgrade/UpgradeUIController.h"
#include "game/root/DataHolder.h"

namespace game {

ItemScreens ItemScreens::build(engine::GameObject& canvasRoot, const ItemScreensContext& context) {
    // The inventory is built first, so that the screens it opens draw over
    // it; its buttons reach them through `opened`, filled once they exist.
    struct Opened {
        engine::GameObject* upgrade = nullptr;
        engine::GameObject* library = nullptr;
        CraftScreen craft;
    };
    auto opened = std::make_shared<Opened>();
    InventoryLinks links;
    links.upgrade = [opened] { opened->upgrade->setActive(true); };
    links.library = [opened] { opened->library->setActive(true); };
    links.craft = [opened](const ItemInven* shown) {
        opened->craft.open(shown ? DataHolder::Instance()->inventory->getScrollByKey(shown->key) : nullptr);
    };
    InventoryManager& manager = buildInventoryScreen(canvasRoot, links);
    opened->upgrade = &buildUpgradeScreen(canvasRoot, context.upgrade).gameObject();
    opened->craft = buildCraftScreen(canvasRoot);
    opened->library = &buildLibraryScreen(canvasRoot);
    buildItemPopups(canvasRoot, manager, links, context.trade);
    return {&manager.gameObject(), opened->upgrade};
}

}  // namespace game
