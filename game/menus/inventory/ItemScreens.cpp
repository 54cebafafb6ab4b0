#include "game/menus/inventory/ItemScreens.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/UiBuilder.h"
#include "game/items/Inventory.h"
#include "game/menus/craft/CraftScreen.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/InventoryScreen.h"
#include "game/menus/inventory/LibraryScreen.h"
#include "game/menus/upgrade/UpgradeScreen.h"
#include "game/menus/upgrade/UpgradeUIController.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

/// The screens' roots, in the order they stack.
struct Roots {
    engine::GameObject *inventory, *upgrade, *craft, *library;
    ItemPopupRoots popups;
};

engine::GameObject& emptyRoot(engine::GameObject& canvasRoot, const char* name) {
    auto& root = engine::ui::node(canvasRoot, name, {0, 0, 1280, 720});
    root.setActive(false);
    return root;
}

Roots layOut(engine::GameObject& canvasRoot) {
    auto root = [&canvasRoot](const char* name) -> engine::GameObject& {
        return emptyRoot(canvasRoot, name);
    };
    return {&root("Inventory"),
            &root("Upgrade"),
            &root("Craft"),
            &root("Library"),
            {root("MainItemInfoPop"), root("ScrollItemInfoPop"), root("ResItemInfoPop"),
             root("AttritionInfoPop"), root("SellPop"), root("Extend")}};
}

void build(const Roots& roots, const ItemScreensContext& context) {
    // The inventory's buttons reach the screens it opens through `opened`,
    // filled once they exist.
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
    InventoryManager& manager = buildInventoryScreen(*roots.inventory, links);
    buildUpgradeScreen(*roots.upgrade, context.upgrade);
    opened->upgrade = roots.upgrade;
    opened->craft = buildCraftScreen(*roots.craft);
    buildLibraryScreen(*roots.library);
    opened->library = roots.library;
    buildItemPopups(roots.popups, manager, links, context.trade);
}

}  // namespace

ItemScreens ItemScreens::build(engine::GameObject& canvasRoot, const ItemScreensContext& context) {
    // A player comes back to the menu after every battle and mostly goes
    // straight to the next one: the screens' thousands of objects are made
    // the first time one of them is opened or looked into. They reach each
    // other, so they are made together, and each screen is made under its
    // hidden root exactly as it would be with the menu.
    const Roots roots = layOut(canvasRoot);
    auto made = std::make_shared<bool>(false);
    auto makeAll = [roots, context, made](engine::GameObject&) {
        if (*made) return;
        *made = true;
        game::build(roots, context);
    };
    for (engine::GameObject* root : {roots.inventory, roots.upgrade, roots.craft, roots.library,
                                     &roots.popups.mainItem, &roots.popups.scroll, &roots.popups.res,
                                     &roots.popups.attrition, &roots.popups.sell, &roots.popups.extend})
        root->buildOnFirstUse(makeAll);
    return {roots.inventory, roots.upgrade};
}

}  // namespace game
