/*
 * Builds the chest screen's object tree and wires it to ChestManager and ChestCountDown.
 * buildChestScreen adds both components at once but leaves the content to the first use.
 * buildContent then makes one card per chest kind and two result panels, storing pointers to
 * labels, buttons and pictures in the components, which update them later. Button presses go back
 * to ChestManager's handlers. Some node names must stay as they are, because buildResult and
 * ChestManager::lift look nodes up by name.
 */
#include "game/menus/chests/ChestScreen.h"

#include <cstdio>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/art/ChestArt.h"
#include "game/art/ItemIcon.h"
#include "game/art/LevelWidgets.h"
#include "game/art/ReadableSizes.h"
#include "game/chests/ChestsData.h"
#include "game/items/ItemColor.h"
#include "game/menus/chests/ChestCountDown.h"
#include "game/menus/chests/ChestManager.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/notifiers/KeyNotifier.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// These tables are indexed by Chests::index, so their order must follow the chest kinds.
const char* const kindNames[] = {"SILVER", "GOLDEN", "DIAMOND", "LEGENDARY"};
const char* const titles[] = {"Silver Chest", "Golden Chest", "Diamond Chest", "Legendary Chest"};
const Color cardColors[] = {{52, 58, 74, 255}, {74, 58, 36, 255}, {34, 52, 84, 255}, {66, 30, 70, 255}};
const Color rubyColor{200, 50, 90, 255}, keyColor{60, 130, 200, 255}, freeColor{60, 160, 90, 255};

engine::Image& picture(GameObject& parent, const std::string& name, engine::UiRect r,
                       engine::SpriteRef sprite) {
    auto& image = ui::node(parent, name, r).addComponent<engine::Image>();
    image.sprite = std::move(sprite);
    // Pictures take no pointer hits, so they do not block a button beneath them.
    image.raycastTarget = false;
    return image;
}

/// A chest at rest: its box and its lid above it, `width` wide.
GameObject& addChest(GameObject& parent, engine::UiRect r, int kind) {
    // buildResult finds Body and Lid by these names, and ChestManager::lift finds Chest/Lid.
    auto& chest = ui::node(parent, "Chest", r);
    // At 160 high the box fills 60 to 160 and the lid 0 to 64, so they overlap by 4 pixels at the
    // seam.
    picture(chest, "Body", {0, r.h * 0.375f, r.w, r.h * 0.625f}, chestBody(kind));
    picture(chest, "Lid", {0, 0, r.w, r.h * 0.4f}, chestLid(kind));
    return chest;
}

std::string colourTag(ItemColor rarity) {
    const Color c = ItemWidgets::rarityColor(rarity);
    char hex[16];
    // Two hex digits per channel and a fixed FF alpha: 200, 50, 90 gives #C8325AFF, nine
    // characters, which fits the buffer with its terminator.
    std::snprintf(hex, sizeof hex, "#%02X%02X%02XFF", c.r, c.g, c.b);
    return "<color=" + std::string(hex) + ">" + itemColorName(rarity) + "</color>";
}

/// The rarities a chest gives, in their colours: "Common - Uncommon".
std::string rangeText(const Chest& chest) {
    if (chest.minColor == chest.maxColor) return colourTag(chest.minColor);
    return colourTag(chest.minColor) + " - " + colourTag(chest.maxColor);
}

GameObject* addButton(GameObject& card, const char* name, float y, const std::string& caption,
                      const std::string& price, Color color, std::function<void()> press) {
    // addPriceButton hands the button back through this pointer and returns the price label.
    engine::Button* button = nullptr;
    ItemWidgets::addPriceButton(card, name, {20, y, 260, 78}, caption, color, button).text = price;
    // The shared price button's caption is drawn smaller than a phone reads.
    button->gameObject().find("Caption")->getComponent<engine::Text>()->fontSize = readable::minFontSize;
    button->whenClicked(std::move(press));
    return &button->gameObject();
}

void buildKind(GameObject& kinds, ChestManager& screen, ChestCountDown& countDown, const Chest& chest) {
    // The kind's index fixes the card's place whatever the order of the chest list: kind 2 starts
    // at 630, and cards 300 wide leave gaps of 15.
    const int kind = Chests::index(chest.type);
    const auto type = static_cast<ChestType>(kind);
    const auto k = static_cast<size_t>(kind);
    auto& card = ui::panel(kinds, kindNames[k], {kind * 315.f, 0, 300, 618}, cardColors[k]).gameObject();
    ui::label(card, "Title", {0, 8, 300, 40}, titles[k], 28).bold = true;
    addChest(card, {70, 56, 160, 160}, kind);
    picture(card, "KeyIcon", {84, 226, 48, 48}, keyIcon(kind));
    // setUI uses these pointers without a null test, except for the free button and the countdown,
    // which the legendary kind lacks.
    ChestManager::KindRow& row = screen.rows[k];
    row.keyNumber = &ui::label(card, "Keys", {140, 226, 100, 48}, "x0", 30, TextAnchor::MiddleLeft);
    row.keyNumber->bold = true;
    ui::label(card, "Range", {10, 278, 280, 32}, rangeText(chest), readable::minFontSize);
    if (Chests::hasFreeKey(type)) {
        row.countDown = &ui::label(card, "CountDown", {10, 312, 280, 32}, "", 22, TextAnchor::MiddleCenter,
                                   Color{160, 230, 170, 255});
        // Both components hold this label: ChestCountDown writes the time and setUI clears it.
        // countDowns has room only for kinds with a free key, hence the test above.
        countDown.countDowns[k] = row.countDown;
    }
    const std::string x1 = std::to_string(Chests::rubyX1[k]), x10 = std::to_string(Chests::rubyX10[k]);
    // The free, key and ruby x1 buttons share one spot at 356, and setUI shows one of them at a
    // time. The x10 pair shares 450 in the same way.
    if (Chests::hasFreeKey(type))
        row.freeX1Btn = addButton(card, "Free", 356, "OPEN x1", "FREE", freeColor,
                                  [&screen, type] { screen.freex1(type); });
    row.useKeyX1Btn = addButton(card, "KeyX1", 356, "OPEN x1", "1 key", keyColor,
                                [&screen, type] { screen.useX1Key(type); });
    row.rubyX1Btn = addButton(card, "RubyX1", 356, "OPEN x1", x1 + " rubies", rubyColor,
                              [&screen, type] { screen.buyX1Key(type); });
    row.useKeyX10Btn = addButton(card, "KeyX10", 450, "OPEN x10", "10 keys", keyColor,
                                 [&screen, type] { screen.usex10Key(type); });
    row.rubyX10Btn = addButton(card, "RubyX10", 450, "OPEN x10", x10 + " rubies", rubyColor,
                               [&screen, type] { screen.buyx10Key(type); });
    ui::label(card, "Hint", {10, 536, 280, 80}, "Each chest gives a material stack or a scroll",
              readable::minFontSize, TextAnchor::MiddleCenter, Color{190, 196, 220, 255})
        .wrap = true;
}

/// A result panel of `count` slots, with the opened chest above them.
GameObject& buildResult(GameObject& root, ChestManager& screen, const char* name, int count) {
    const bool ten = count > 1;
    auto& panel = LevelWidgets::addModal(root, name, {ten ? 1000.f : 420.f, ten ? 620.f : 520.f});
    // The modal's outer object is the one shown, hidden and returned, not the panel inside it.
    auto& dim = *panel.parent();
    const float w = ten ? 1000.f : 420.f;
    const float chestSide = ten ? 120.f : 160.f;
    // Kind 0 is only a starting picture: open calls setChestImage before it shows a result.
    auto& chest = addChest(panel, {(w - chestSide) / 2, ten ? 16.f : 24.f, chestSide, chestSide}, 0);
    screen.bodyImages.push_back(chest.find("Body")->getComponent<engine::Image>());
    screen.upImages.push_back(chest.find("Lid")->getComponent<engine::Image>());
    // Under each item its name takes two lines at the least readable size.
    auto& items = ui::node(panel, "Items", {0, ten ? 146.f : 200.f, w, 400});
    if (ten) {
        // Five slots to a row: slot 7 is column 2 of row 1, so x = 65 + 2 * 184 = 433 and y = 196.
        for (int i = 0; i < count; ++i)
            screen.x10Items[static_cast<size_t>(i)] = ItemSlotWhenOpenChest::build(
                items, "Item" + std::to_string(i), {65.f + (i % 5) * 184, (i / 5) * 196.f, 130, 190}, 180);
    } else {
        screen.x1Item = ItemSlotWhenOpenChest::build(items, "Item0", {130, 0, 160, 220}, 300);
    }
    LevelWidgets::addButton(dim, "Ok", {0.5f, 0.5f}, {0, ten ? 270.f : 210.f}, {200, 64}, "OK", 0x3C9D5BFF)
        .whenClicked([&dim] { dim.setActive(false); });
    dim.setActive(false);
    return dim;
}

/// The chest kinds' rows, the opening results and the rubies notice.
void buildContent(GameObject& root, ChestManager& screen, ChestCountDown& countDown,
                  const ChestsContext& context) {
    auto& kinds = ui::node(root, "Kinds", {20, 96, 1240, 618});
    for (const Chest& chest : context.chests.chests) buildKind(kinds, screen, countDown, chest);
    screen.openChest = &buildResult(root, screen, "OpenX1", 1);
    screen.openx10Chest = &buildResult(root, screen, "OpenX10", Chests::tenfold);
    screen.notEnoughtRuby = &ItemWidgets::addNotice(root, "NotEnoughRuby", "Not enough rubies!");
}

}  // namespace

ChestManager& buildChestScreen(GameObject& canvasRoot, const ChestsContext& context) {
    auto& root = ItemWidgets::addScreen(canvasRoot, "Chests", "CHESTS");
    // ChestManager and the build step below each copy context, yet its members are references: the
    // objects behind them must outlive the screen, and the tutorial flag is read live.
    auto& screen = root.addComponent<ChestManager>(context);
    auto& countDown = root.addComponent<ChestCountDown>(context.inventory);
    screen.ccd = &countDown;
    // A granted key changes which x1 button applies, so the rows are redrawn along with the
    // notifiers.
    countDown.onGranted = [&screen] {
        screen.setUI();
        refreshKeyNotifiers();
    };
    // Made the first time the screen opens (its countdown runs only while
    // it is open).
    root.buildOnFirstUse(
        [&screen, &countDown, context](GameObject& made) { buildContent(made, screen, countDown, context); });
    return screen;
}

}  // namespace game
