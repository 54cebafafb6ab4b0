#include "game/menus/inventory/ItemScreens.h"

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/UiBuilder.h"
#include "game/items/Inventory.h"
#include "game/menus/craft/CraftScreen.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/InventoryScreen.h"
#include "game/menus/inventory/LibraryScreen.h"
#include "game/menus/upgrade/UpgradeScreen.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

/// The screens' roots, in the order they stack.
struct Roots {
    engine::GameObject *inventory, *upgrade, *craft, *library;
    ItemPopupRoots popups;

    std::array<engine::GameObject*, 10> all() const {
        return {inventory,   upgrade,           craft,        library,       &popups.mainItem, &popups.scroll,
                &popups.res, &popups.attrition, &popups.sell, &popups.extend};
    }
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
    // The inventory's buttons reach the crafting screen through `craft`,
    // filled once it exists.
    auto craft = std::make_shared<CraftScreen>();
    InventoryLinks links;
    links.upgrade = [upgrade = roots.upgrade] { upgrade->setActive(true); };
    links.library = [library = roots.library] { library->setActive(true); };
    links.craft = [craft, &data = context.data](const ItemInven* shown) {
        craft->open(shown ? data.inventory->getScrollByKey(shown->key) : nullptr);
    };
    InventoryManager& manager = buildInventoryScreen(*roots.inventory, links);
    buildUpgradeScreen(*roots.upgrade, context.upgrade);
    *craft = buildCraftScreen(*roots.craft);
    buildLibraryScreen(*roots.library);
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
    for (engine::GameObject* root : roots.all()) root->buildOnFirstUse(makeAll);
    return {roots.inventory, roots.upgrade};
}

}  // namespace game
