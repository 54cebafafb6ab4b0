// The item popups of the inventory screen: equipment, scroll, material and
// key information, the sell confirmation and the slot extension.

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/ReadableSizes.h"
#include "game/items/ScrollItemInven.h"
#include "game/menus/inventory/Extend.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/InventoryScreen.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/menus/inventory/MainItemInfoPop.h"
#include "game/menus/inventory/ScrollItemInfoPop.h"
#include "game/menus/inventory/SellPop.h"
#include "game/menus/inventory/StackItemInfoPop.h"
#include "game/menus/shell/PopupFrame.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

constexpr float popupW = 780, popupH = 540;
constexpr int optionLines = 4;
const Color okColor{70, 160, 90, 255};
const Color sellColor{220, 150, 50, 255};
const Color closeColor{110, 116, 140, 255};

// Columns start 240 apart, at 40, 280 and 520; the last button ends at 740, which leaves the same
// margin of 40 in a popup 780 wide. The row starts at 450, so the content above has to end before
// that.
engine::Button& action(GameObject& panel, const std::string& name, int column, const std::string& caption,
                       Color color) {
    return ui::button(panel, name, {40 + column * 240.f, popupH - 90, 220, 64}, caption, color, 24);
}

/// The part every item popup shares: picture, name, rarity, price,
/// description, and the Sell and Close buttons in columns 1 and 2.
template <class Popup>
Popup& infoPopup(GameObject& root) {
    // The frame comes before the panel is looked up. Its title stays empty, because the Name label
    // takes that place.
    framePopup(root, popupW, popupH, "");
    auto& panel = popupPanel(root);
    auto& popup = animatePopup<Popup>(root);
    auto& icon = ui::node(panel, "Icon", {36, 36, 150, 150}).addComponent<engine::Image>();
    icon.raycastTarget = false;
    popup.icon = &icon;
    popup.name = &ui::label(panel, "Name", {210, 28, 540, 44}, "", 30, TextAnchor::MiddleLeft);
    popup.name->bold = true;
    popup.color = &ui::label(panel, "Rarity", {210, 74, 260, 32}, "", 24, TextAnchor::MiddleLeft);
    popup.sellValue = &ui::label(panel, "Price", {480, 74, 270, 32}, "", 22, TextAnchor::MiddleRight,
                                 Color{255, 215, 90, 255});
    popup.des = &ItemWidgets::addParagraph(panel, "Description", {210, 114, 540, 76}, 24);
    popup.sellBtn = &action(panel, "Sell", 1, "SELL", sellColor);
    // sell is pure virtual in the base, so the concrete popup decides what happens. The reference
    // is only good while the popup lives as long as its buttons.
    popup.sellBtn->whenClicked([&popup] { popup.sell(); });
    popup.gotBtn = &action(panel, "Close", 2, "CLOSE", closeColor);
    popup.gotBtn->whenClicked([&popup] { popup.onClose(); });
    return popup;
}

// Makes the option lines empty, for the popup to fill. Started at 240 they end at 240 + 3 * 42 +
// 38 = 404, started at 256 they end at 420, both clear of the action buttons.
std::vector<engine::Text*> optionTexts(GameObject& panel, float top) {
    std::vector<engine::Text*> texts;
    for (int i = 0; i < optionLines; ++i)
        texts.push_back(&ui::label(panel, "Option" + std::to_string(i + 1), {40, top + i * 42.f, 700, 38}, "",
                                   24, TextAnchor::MiddleLeft));
    return texts;
}

MainItemInfoPop& buildMainPopup(GameObject& root) {
    auto& popup = infoPopup<MainItemInfoPop>(root);
    // infoPopup returns only the component, so the panel is found again through parrent, which
    // must be set by then.
    auto& panel = popupPanel(*popup.parrent);
    ui::label(panel, "OptionsCaption", {40, 206, 700, 32}, "Bonuses", 22, TextAnchor::MiddleLeft,
              Color{190, 196, 220, 255});
    popup.opDes = optionTexts(panel, 240);
    popup.equippBtn = &action(panel, "Equip", 0, "Equip", okColor);
    // The button's text is found by the child name Label, so a rename there breaks this lookup.
    popup.equippText = popup.equippBtn->gameObject().find("Label")->getComponent<engine::Text>();
    popup.equippBtn->whenClicked([&popup] { popup.equipOnclick(); });
    return popup;
}

ScrollItemInfoPop& buildScrollPopup(GameObject& root, const InventoryLinks& links) {
    auto& popup = infoPopup<ScrollItemInfoPop>(root);
    auto& panel = popupPanel(*popup.parrent);
    ui::label(panel, "CraftsCaption", {40, 206, 200, 40}, "Crafts:", 22, TextAnchor::MiddleLeft,
              Color{190, 196, 220, 255});
    auto& product = ui::node(panel, "Product", {130, 200, 52, 52}).addComponent<engine::Image>();
    product.raycastTarget = false;
    popup.productIcon = &product;
    popup.opDes = optionTexts(panel, 256);
    // The handler owns a copy of the craft function, since links refers to a parameter that ends
    // with the building.
    action(panel, "Craft", 0, "CRAFT", okColor).whenClicked([&popup, craft = links.craft] {
        // The item is copied before closing, so what craft reads does not depend on the popup any
        // more. The pointer is to this local and good only during the call: craft must copy
        // whatever it wants to keep.
        const ItemInven shown = popup.item;
        popup.onClose();
        craft(&shown);
    });
    return popup;
}

// Popup must bring the members used for a stack, such as sellSlider, sellNumber and
// onSellSliderChange. Materials and keys both do, so one builder serves them.
template <class Popup>
Popup& buildStackPopup(GameObject& root) {
    auto& popup = infoPopup<Popup>(root);
    auto& panel = popupPanel(*popup.parrent);
    ui::label(panel, "SellCaption", {40, 226, 400, 36}, "How many to sell", 22, TextAnchor::MiddleLeft,
              Color{190, 196, 220, 255});
    // The slider keeps clear of the step buttons by its handle's fingertip
    // area at either end.
    const float stepSize = readable::minTouchSize, top = 272;
    // Adding half the difference in height to top centres the slider, 26 high, on the step
    // buttons.
    popup.sellSlider = &ui::slider(panel, "Slider", {170, top + (stepSize - 26) / 2, 380, 26}, 1);
    popup.listen(popup.sellSlider->onValueChanged, [&popup](float v) { popup.onSellSliderChange(v); });
    // One step at a time, for keys, pads and careful fingers.
    ui::button(panel, "Less", {40, top, stepSize, stepSize}, "-", closeColor, 36).whenClicked([&popup] {
        // The step buttons move the slider and leave sellNumber alone: at 5, this one asks the
        // slider for 4 and More asks for 6.
        popup.sellSlider->setValue(static_cast<float>(popup.sellNumber - 1));
    });
    ui::button(panel, "More", {590, top, stepSize, stepSize}, "+", closeColor, 36).whenClicked([&popup] {
        popup.sellSlider->setValue(static_cast<float>(popup.sellNumber + 1));
    });
    popup.numberSellText = &ui::label(panel, "Number", {684, top, 90, stepSize}, "", 26);
    return popup;
}

// Smaller than the item popups, so it places its own buttons instead of using action: 200 wide at
// 90 and 350, they leave 90 free at either side of 640.
SellPop& buildSellPop(GameObject& root, InventoryTrade& trade) {
    framePopup(root, 640, 320, "Sell");
    auto& panel = popupPanel(root);
    auto& popup = animatePopup<SellPop>(root, trade);
    popup.content = &ItemWidgets::addParagraph(panel, "Content", {40, 80, 560, 120}, 26);
    popup.content->alignment = TextAnchor::MiddleCenter;
    ui::button(panel, "Sell", {90, 226, 200, 64}, "SELL", sellColor, 24).whenClicked([&popup] {
        popup.sell();
    });
    ui::button(panel, "Cancel", {350, 226, 200, 64}, "CANCEL", closeColor, 24).whenClicked([&popup] {
        popup.onClose();
    });
    return popup;
}

Extend& buildExtend(GameObject& root, InventoryTrade& trade) {
    framePopup(root, 660, 380, "More slots");
    auto& panel = popupPanel(root);
    auto& popup = animatePopup<Extend>(root, trade);
    popup.content = &ui::label(panel, "Content", {40, 80, 580, 50}, "", 28);
    // The prices are caption text only, while buySlot gets just the number of slots. A changed
    // price therefore needs these captions changed as well.
    ui::button(panel, "Buy10", {40, 160, 280, 90}, "+10 slots\n80 rubies", Color{200, 80, 160, 255}, 26)
        .whenClicked([&popup] { popup.buySlot(10); });
    ui::button(panel, "Buy50", {340, 160, 280, 90}, "+50 slots\n300 rubies", Color{200, 80, 160, 255}, 26)
        .whenClicked([&popup] { popup.buySlot(50); });
    ui::button(panel, "Close", {230, 286, 200, 64}, "CLOSE", closeColor, 24).whenClicked([&popup] {
        popup.onClose();
    });
    // Both notices hang on root, beside the panel and not in it, which gives the paths
    // Extend/NotEnoughRuby and Extend/AllOpen.
    popup.notEnoughRuby =
        &ItemWidgets::addNotice(root, "NotEnoughRuby", "Not enough rubies for these slots.");
    popup.allOpen = &ItemWidgets::addNotice(root, "AllOpen", "Every slot of this kind is already open.");
    return popup;
}

}  // namespace

// Setting these pointers connects the presses on the inventory screen to the popups; its slot
// extension handlers test manager.extend and do nothing until this has run. Each root is framed
// for one popup, so the six must be different objects.
void buildItemPopups(const ItemPopupRoots& roots, InventoryManager& manager, InventoryLinks links,
                     InventoryTrade& trade) {
    manager.mainItemInfoPop = &buildMainPopup(roots.mainItem);
    manager.scrollItemInfoPop = &buildScrollPopup(roots.scroll, links);
    manager.resItemInfoPop = &buildStackPopup<ResItemInfoPop>(roots.res);
    manager.attrItemInfoPop = &buildStackPopup<AttritionInfoPop>(roots.attrition);
    manager.sellPop = &buildSellPop(roots.sell, trade);
    manager.extend = &buildExtend(roots.extend, trade);
}

}  // namespace game
