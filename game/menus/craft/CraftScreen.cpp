/*
 * Builds the crafting screen's object tree in code and wires it together. buildCraftScreen() adds
 * the CrafItem first; the build functions then create their widgets and store pointers to them in
 * its fields. Presses reach CrafItem and ScrollList through lambdas holding references to these
 * components, and the "Craft" animation reports its end through a named event. The returned
 * CraftScreen keeps pointers to the root, panel and list, which open() uses to show the screen on
 * a given scroll.
 */
#include "game/menus/craft/CraftScreen.h"

#include <cmath>
#include <numbers>

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/ItemIcon.h"
#include "game/art/ReadableSizes.h"
#include "game/items/Inventory.h"
#include "game/menus/craft/CrafItem.h"
#include "game/menus/craft/FlyingLight.h"
#include "game/menus/craft/ScrollList.h"
#include "game/menus/inventory/ItemWidgets.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// The list's cells stand a fingertip and a little apart, in rows scrolled
// under the tabs.
constexpr int listColumns = 5, listRows = 5;
// A cell is 6 smaller than its step, which leaves 6 between neighbours. Were minTouchSize 60, the
// step would be 62 and the cell 56.
constexpr float listStep = readable::minTouchSize + 2, listCell = listStep - 6;
// The tabs are 52 high, and half of what minTouchSize exceeds that by is added below them. At 60
// the cells start at 62, just where a 60-high touch area centred on the tabs ends.
constexpr float tabsTop = 6, cellsTop = tabsTop + 52 + (readable::minTouchSize - 52) / 2;
constexpr float screenTop = 100, screenHeight = 612;
// Serves as both the state's duration and the time of its event, so the piece appears exactly when
// the animation ends.
constexpr float craftSeconds = 1.0f;  // the "Craft" animation, before the piece shows
const Color captionColor{190, 196, 220, 255};

engine::Image& picture(GameObject& parent, const std::string& name, engine::UiRect r) {
    auto& image = ui::node(parent, name, r).addComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

engine::ScrollView& scrolledRows(GameObject& box) {
    // The mask sits on the viewport and the content is its child, so cells outside the five
    // visible rows are cut off until scrolled in.
    auto& viewport = ui::node(box, "Cells", {15, cellsTop, listColumns * listStep, listRows * listStep});
    viewport.addComponent<engine::RectMask>();
    auto& content = ui::node(viewport, "Content", {0, 0, listColumns * listStep, listRows * listStep});
    auto& view = viewport.addComponent<engine::ScrollView>();
    view.viewport = viewport.getComponent<engine::RectTransform>();
    view.content = content.getComponent<engine::RectTransform>();
    view.scrollSensitivity = listStep;
    return view;
}

ScrollList& buildList(GameObject& root, CrafItem& panel) {
    auto& box =
        ui::panel(root, "List", {20, screenTop, 480, screenHeight}, Color{30, 36, 58, 255}).gameObject();
    ScrollList::Rows rows{&scrolledRows(box), listColumns, listStep, nullptr};
    auto& content = rows.view->content->gameObject();
    std::vector<ItemWidgets::ItemCell> cells;
    const float inset = (listStep - listCell) / 2;
    // The cells for the whole grid are made once, left to right and then down. Integer division
    // gives the row: cell 7 lands in column 2, row 1, at x = 2 * listStep + inset and y = listStep
    // + inset.
    for (int i = 0; i < Inventory::gridCells; ++i)
        cells.push_back(ItemWidgets::addCell(
            content, "Cell" + std::to_string(i),
            {static_cast<float>(i % listColumns) * listStep + inset,
             static_cast<float>(i / listColumns) * listStep + inset, listCell, listCell}));
    // The hint takes the strip left under the rows, so its height shrinks as minTouchSize grows:
    // at 60 it is 612 - 62 - 310 = 240.
    auto& hint =
        ui::label(box, "More",
                  {15, cellsTop + listRows * listStep, listColumns * listStep,
                   screenHeight - cellsTop - listRows * listStep},
                  "Drag the list to see more", readable::minFontSize, TextAnchor::MiddleCenter, captionColor);
    // Filled in before the ScrollList is constructed, because `rows` is handed to its constructor.
    rows.moreHint = &hint.gameObject();
    auto& list = content.addComponent<ScrollList>(panel, cells, rows);
    // The index is captured by value and the list by reference; the list is a component of the
    // content node, so it outlives this function.
    for (size_t i = 0; i < cells.size(); ++i) cells[i].button->whenClicked([&list, i] { list.tap(i); });
    auto& tabs = ui::node(box, "Tabs", {15, tabsTop, 450, 52});
    // Wired after the list exists. open() finds the first tab by its name "Scrolls", so renaming
    // it here means changing the path there.
    ItemWidgets::addTabs(tabs, {"Scrolls", "Materials"}, 217, [&list](int i) {
        list.setMode(i == 0 ? ScrollList::Mode::Scrolls : ScrollList::Mode::Materials);
    });
    return list;
}

void buildProduct(GameObject& panel, CrafItem& craft) {
    craft.scrollIcon = &picture(panel, "Scroll", {24, 24, 96, 96});
    ui::label(panel, "Arrow", {120, 48, 48, 48}, ">", 36, TextAnchor::MiddleCenter, captionColor).bold = true;
    craft.itemPreview = &picture(panel, "Preview", {168, 24, 96, 96});
    // The lights of a craft fly to the preview of the piece.
    craft.targetShoot = &craft.itemPreview->gameObject();
    // Centred on the preview: 136 + 80 and 168 + 48 both give 216 across, -8 + 80 and 24 + 48 both
    // give 72 down. It starts with alpha 0 and is seen only while "Craft" poses it.
    auto& orb = picture(panel, "Orb", {136, -8, 160, 160});
    orb.sprite = engine::builtinSprite("circle");
    orb.color = Color{255, 240, 160, 0};
    craft.lightingOrb = &orb.gameObject();
    craft.productName = &ui::label(panel, "ProductName", {284, 20, 440, 44}, "", 28, TextAnchor::MiddleLeft);
    craft.productName->bold = true;
    // Four lines at 68, 102, 136 and 170, ending at 202, above the materials caption at 214. A
    // piece with more options shows its first four.
    for (int i = 0; i < 4; ++i)
        craft.productOptions.push_back(&ui::label(panel, "Option" + std::to_string(i + 1),
                                                  {284, 68 + i * 34.f, 440, 32}, "", 22,
                                                  TextAnchor::MiddleLeft));
    // Pushed in the order of the colour values, because CrafItem indexes this vector by a scroll's
    // colour.
    for (int c = 0; c < itemColorCount; ++c)
        craft.scrollLevels.push_back(scrollIcon(static_cast<ItemColor>(c)));
}

void buildRows(GameObject& panel, CrafItem& craft) {
    ui::label(panel, "NeedCaption", {24, 214, 400, 34}, "Materials needed", 22, TextAnchor::MiddleLeft,
              captionColor);
    for (size_t i = 0; i < craft.slotRequries.size(); ++i) {
        // Rows start at 254, 324 and 394; the last ends at 454, clear of the prices at 480.
        const float y = 254 + static_cast<float>(i) * 70;
        auto& row = craft.slotRequries[i];
        row.icon = &picture(panel, "Row" + std::to_string(i + 1) + "Icon", {24, y, 60, 60});
        row.name = &ui::label(panel, "Row" + std::to_string(i + 1) + "Name", {100, y, 420, 60}, "", 24,
                              TextAnchor::MiddleLeft);
        row.number = &ui::label(panel, "Row" + std::to_string(i + 1) + "Number", {520, y, 196, 60}, "", 28,
                                TextAnchor::MiddleRight);
        row.number->bold = true;
    }
}

void buildPrices(GameObject& panel, CrafItem& craft) {
    // One parent for both buttons, so CrafItem hides them together when no scroll is selected. Two
    // widths of 336 and a gap of 20 fill the 692.
    auto& prices = ui::node(panel, "Prices", {24, 480, 692, 112});
    craft.prices = &prices;
    engine::Button* gold = nullptr;
    engine::Button* ruby = nullptr;
    craft.goldCost_txt = &ItemWidgets::addPriceButton(prices, "Gold", {0, 0, 336, 112}, "CRAFT WITH GOLD",
                                                      Color{200, 150, 40, 255}, gold);
    craft.rubyCost_txt = &ItemWidgets::addPriceButton(prices, "Ruby", {356, 0, 336, 112}, "CRAFT WITH RUBIES",
                                                      Color{200, 60, 100, 255}, ruby);
    // addPriceButton() has set both button pointers through its last argument. The number passed
    // to craft() chooses the currency, 0 for gold.
    gold->whenClicked([&craft] { craft.craft(0); });
    ruby->whenClicked([&craft] { craft.craft(1); });
    // Shares its area with the material rows, which works because CrafItem hides the rows whenever
    // it shows this text.
    auto& empty = ItemWidgets::addParagraph(panel, "Empty", {24, 230, 692, 200}, 28, captionColor);
    empty.text = "You have no scroll yet. Scrolls drop from marked enemies in battle.";
    empty.alignment = TextAnchor::MiddleCenter;
    craft.emptyState = &empty.gameObject();
}

void buildLights(GameObject& root, CrafItem& craft) {
    // One light per material row, matched by index in CrafItem. They hang under the root, not the
    // panel, and stay inactive until needed.
    for (size_t i = 0; i < craft.lighTinngEffects.size(); ++i) {
        auto& light = ui::node(root, "Light" + std::to_string(i + 1), {0, 0, 36, 36});
        auto& glow = light.addComponent<engine::Image>();
        glow.sprite = engine::builtinSprite("circle");
        glow.color = Color{255, 236, 140, 255};
        glow.raycastTarget = false;
        light.addComponent<FlyingLight>();
        light.setActive(false);
        craft.lighTinngEffects[i] = &light;
    }
}

void buildGetItem(GameObject& root, CrafItem& craft) {
    auto& dim = ui::node(root, "GetItem", {0, 0, 1280, 720});
    dim.addComponent<engine::Image>().color = Color{0, 0, 0, 170};
    auto& box = ui::panel(dim, "Panel", {390, 160, 500, 400}, Color{34, 40, 62, 250}).gameObject();
    ui::label(box, "Title", {20, 14, 460, 48}, "Crafted!", 36, TextAnchor::MiddleCenter,
              Color{255, 215, 90, 255})
        .bold = true;
    craft.itemReward = &picture(box, "Item", {180, 80, 140, 140});
    craft.rewardName = &ui::label(box, "Name", {20, 230, 460, 44}, "", 28);
    // refresh() does not close this panel, so the button hides it before ending the craft.
    ui::button(dim, "Ok", {540, 460, 200, 64}, "OK", Color{70, 160, 90, 255}, 26).whenClicked([&dim, &craft] {
        dim.setActive(false);
        craft.refresh();
    });
    dim.setActive(false);
    craft.getItem = &dim;
}

/// "Craft": the orb over the piece swells and fades, then the piece shows.
void addCraftStates(engine::FrameAnimator& animator, CrafItem& craft) {
    auto* orb = craft.lightingOrb->getComponent<engine::Image>();
    animator.addState(
        "Craft",
        {.duration = craftSeconds, .events = {{craftSeconds, "openGetItem"}}, .pose = [orb](float t) {
             // Half a sine wave: alpha is 0 at the start, 220 at 0.5 seconds, 155 at 0.25 and
             // 0.75, and 0 again at the end. The clamp matters because a later time would make the
             // sine negative, which does not fit the unsigned alpha.
             const float k = std::sin(std::numbers::pi_v<float> * std::min(t / craftSeconds, 1.f));
             orb->color.a = static_cast<uint8_t>(220 * k);
         }});
    // Also clears what an interrupted "Craft" pose may have left on the orb.
    animator.addState("Idle", {.duration = 0, .pose = [orb](float) { orb->color.a = 0; }});
    // The name has to match the one in the state's event list above.
    animator.registerEvent("openGetItem", [&craft] { craft.openGetItem(); });
}

}  // namespace

// The given scroll is selected last, after activation and any tab switch, so it is what the panel
// ends on. Pressing the tab button, instead of setting the mode, takes the same path as a player's
// tap. With nullptr no selection is made here.
void CraftScreen::open(const ScrollItemInven* scroll) const {
    root->setActive(true);
    if (list->mode() != ScrollList::Mode::Scrolls)
        root->find("List/Tabs/Scrolls")->getComponent<engine::Button>()->press();
    if (scroll) panel->onClickToAScroll(scroll);
}

CraftScreen buildCraftScreen(GameObject& root) {
    ItemWidgets::dressScreen(root, "CRAFTING");
    auto& animator = root.addComponent<engine::FrameAnimator>();
    auto& craft = root.addComponent<CrafItem>();
    craft.animator = &animator;
    auto& panel =
        ui::panel(root, "Panel", {520, screenTop, 740, screenHeight}, Color{30, 36, 58, 255}).gameObject();
    buildProduct(panel, craft);
    buildRows(panel, craft);
    buildPrices(panel, craft);
    // Needs buildProduct() to have run, since it reads the orb's image through craft.lightingOrb.
    addCraftStates(animator, craft);
    ScrollList& list = buildList(root, craft);
    buildLights(root, craft);
    buildGetItem(root, craft);
    // This text is shown as it stands, while CrafItem replaces the gold and ruby texts with ones
    // naming the price.
    craft.notEnoughtMaterial =
        &ItemWidgets::addNotice(root, "NotEnoughMaterial", "Not enough materials for this scroll.");
    craft.notEnoughtGold = &ItemWidgets::addNotice(root, "NotEnoughGold", "Not enough gold to craft.");
    craft.notEnoughtRuby = &ItemWidgets::addNotice(root, "NotEnoughRuby", "Not enough rubies to craft.");
    return {&root, &craft, &list};
}

}  // namespace game
