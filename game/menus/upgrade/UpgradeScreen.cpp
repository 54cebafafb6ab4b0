/*
 * Builds the upgrade screen's widgets and wires them to their logic. buildUpgradeScreen dresses
 * the root, adds the controller and creates six slot panels; buildPanel gives each a
 * SubItemInUpgrade, fills in its widget pointers and connects its two buttons. Texts that depend
 * on the worn piece start blank, because SubItemInUpgrade::setUI writes them when the panel is
 * enabled. The root must stay hidden while building, as that drawing uses pointers set only after
 * the component is added.
 */
#include "game/menus/upgrade/UpgradeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/effects/HideAfter.h"
#include "game/items/MainItemType.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/menus/upgrade/SubItemInUpgrade.h"
#include "game/menus/upgrade/UpgradeUIController.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

const Color captionColor{190, 196, 220, 255};

/// A stamp over the panel that shows for a moment.
GameObject& effect(GameObject& panel, const std::string& name, const std::string& text, Color color) {
    auto& stamp = ui::panel(panel, name, {150, 56, 280, 84}, Color{10, 12, 20, 230});
    // Lets presses pass through the stamp to whatever lies under it.
    stamp.raycastTarget = false;
    ui::label(stamp.gameObject(), "Text", {0, 0, 280, 84}, text, 36, TextAnchor::MiddleCenter, color).bold =
        true;
    stamp.gameObject().addComponent<HideAfter>(1.2f);
    // Starts hidden; SubItemInUpgrade::attempt activates it after a paid attempt.
    stamp.gameObject().setActive(false);
    return stamp.gameObject();
}

SubItemInUpgrade& buildPanel(GameObject& root, MainItemType slot, engine::UiRect r, ItemUpgrade& upgrade) {
    // The slot's name serves as both the visible caption and the panel's object name, so changing
    // it also changes paths such as Upgrade/ARMOR/Gold.
    const std::string name = mainItemTypeNames()[static_cast<int>(slot)];
    auto& panel = ui::panel(root, name, r, Color{30, 36, 58, 255}).gameObject();
    auto& sub = panel.addComponent<SubItemInUpgrade>(upgrade);
    sub.typeItem = slot;
    sub.icon = &ui::node(panel, "Icon", {16, 32, 128, 128}).addComponent<engine::Image>();
    sub.icon->raycastTarget = false;
    ui::label(panel, "Slot", {160, 12, 180, 32}, name, 22, TextAnchor::MiddleLeft, captionColor);
    sub.level = &ui::label(panel, "Level", {340, 12, 90, 32}, "", 26, TextAnchor::MiddleRight,
                           Color{255, 215, 90, 255});
    sub.level->bold = true;
    sub.type = &ui::label(panel, "Stat", {160, 50, 270, 34}, "", 24, TextAnchor::MiddleLeft);
    sub.oldStat = &ui::label(panel, "OldStat", {160, 88, 120, 44}, "", 30, TextAnchor::MiddleLeft);
    ui::label(panel, "Arrow", {280, 88, 36, 44}, ">", 30, TextAnchor::MiddleCenter, captionColor);
    sub.newStat = &ui::label(panel, "NewStat", {316, 88, 120, 44}, "", 30, TextAnchor::MiddleLeft,
                             Color{120, 255, 120, 255});
    sub.chance =
        &ui::label(panel, "Chance", {160, 140, 270, 32}, "", 22, TextAnchor::MiddleLeft, captionColor);
    // addPriceButton returns the price text and hands the button back through its last argument,
    // so buyGold and buyRuby are set only after these two calls and the click actions must come
    // later.
    sub.goldCost = &ItemWidgets::addPriceButton(panel, "Gold", {440, 12, 150, 80}, "GOLD",
                                                Color{200, 150, 40, 255}, sub.buyGold);
    sub.rubyCost = &ItemWidgets::addPriceButton(panel, "Ruby", {440, 104, 150, 80}, "RUBY",
                                                Color{200, 60, 100, 255}, sub.buyRuby);
    // Capturing sub by reference stays valid after this function returns, because it refers to the
    // component on the panel and not to a local object.
    sub.buyGold->whenClicked([&sub] { sub.upgradeGold(); });
    sub.buyRuby->whenClicked([&sub] { sub.upgradeRuby(); });
    // Sits in the button column, centred over the space of the two buttons it replaces.
    sub.maxLevel = &ui::label(panel, "MaxLevel", {440, 58, 150, 80}, "MAX LEVEL", 24,
                              TextAnchor::MiddleCenter, Color{255, 215, 90, 255})
                        .gameObject();
    // Shares its area with the stat texts; setUI shows one or the other.
    sub.emptySlot = &ui::label(panel, "Empty", {160, 60, 270, 60}, "Nothing equipped", 24,
                               TextAnchor::MiddleLeft, captionColor)
                         .gameObject();
    sub.successEffect = &effect(panel, "Success", "UPGRADED!", Color{120, 255, 120, 255});
    sub.failEffect = &effect(panel, "Fail", "FAILED", Color{255, 100, 90, 255});
    return sub;
}

}  // namespace

UpgradeUIController& buildUpgradeScreen(GameObject& root, ItemUpgrade& upgrade) {
    ItemWidgets::dressScreen(root, "UPGRADE GEAR");
    auto& screen = root.addComponent<UpgradeUIController>();
    for (int i = 0; i < 6; ++i) {
        // Two columns and three rows, using integer division for the row. For i = 3 the column is
        // 1 and the row is 1, giving x = 26 + 626 = 652 and y = 92 + 208 = 300. With panels of 602
        // by 196 this leaves gaps of 24 across and 12 down.
        const engine::UiRect r{26 + static_cast<float>(i % 2) * 626, 92 + static_cast<float>(i / 2) * 208,
                               602, 196};
        // The loop index is the slot's enum value, which keeps the list in MainItemType order.
        screen.subItemInUpgrades.push_back(&buildPanel(root, static_cast<MainItemType>(i), r, upgrade));
    }
    return screen;
}

}  // namespace game
