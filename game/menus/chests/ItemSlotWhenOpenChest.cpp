/*
 * Lays out and fills one result slot. build() creates a material panel and a scroll panel over the
 * same square, and init() shows one, hides the other and fills in the shared name and background.
 * The struct holds plain pointers to nodes living under the parent, so init() needs a slot that
 * came from build().
 */
#include "game/menus/chests/ItemSlotWhenOpenChest.h"

#include "engine/ui/UiBuilder.h"
#include "game/art/ItemIcon.h"
#include "game/art/ReadableSizes.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/inventory/ItemWidgets.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;

// Pictures are no raycast targets, so they do not catch presses.
engine::Image& picture(engine::GameObject& parent, const std::string& name, engine::UiRect r) {
    auto& image = ui::node(parent, name, r).addComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

// The rarity's colour, darkened to a background the item stands out on.
Color background(ItemColor rarity) {
    // The cast drops the fraction: a channel of 255 becomes 140.25 and is stored as 140. Alpha
    // stays full.
    const Color c = ItemWidgets::rarityColor(rarity);
    return {static_cast<uint8_t>(c.r * 0.55f), static_cast<uint8_t>(c.g * 0.55f),
            static_cast<uint8_t>(c.b * 0.55f), 255};
}

}  // namespace

void ItemSlotWhenOpenChest::init(const ChestItem& item, const MainItemsDefine& items) {
    const auto* material = std::get_if<ResourceItemInven>(&item);
    // Both panels are switched on every call, so a slot that showed a scroll before can show a
    // material next.
    res->setActive(material != nullptr);
    scroll->setActive(material == nullptr);
    const NItem* definition = nullptr;
    if (material) {
        definition = items.getResByCode(material->code);
        resIcon->sprite = ItemWidgets::pictureOf(ItemType::RES, material->code);
        numberes->text = "x" + std::to_string(material->number);
    } else {
        const ScrollItem* scrollItem = items.getScrollByCode(std::get<ScrollItemInven>(item).code);
        definition = scrollItem;
        scrollIcon->sprite = game::scrollIcon(scrollItem->color);
        productIcon->sprite = ItemWidgets::pictureOf(ItemType::MAIN, scrollItem->codeProduct);
    }
    // Either branch has set `definition`, so name and colours are filled the same way for both
    // kinds.
    name->text = definition->name;
    name->color = ItemWidgets::rarityColor(definition->color);
    bg->color = background(definition->color);
}

ItemSlotWhenOpenChest ItemSlotWhenOpenChest::build(engine::GameObject& parent, const std::string& name,
                                                   engine::UiRect r, float nameWidth) {
    ItemSlotWhenOpenChest slot;
    // Inner sizes are fractions of the side `s`, so the slot scales with `r.w`.
    const float s = r.w;
    slot.root = &ui::node(parent, name, r);
    slot.bg = &ui::panel(*slot.root, "Bg", {0, 0, s, s}, Color{60, 60, 70, 255});
    slot.res = &ui::node(*slot.root, "Res", {0, 0, s, s});
    slot.resIcon = &picture(*slot.res, "Icon", {s * 0.1f, s * 0.06f, s * 0.8f, s * 0.8f});
    slot.numberes = &ui::label(*slot.res, "Number", {0, s * 0.64f, s - 6, s * 0.34f}, "", s * 0.22f,
                               engine::TextAnchor::MiddleRight);
    slot.numberes->bold = true;
    slot.scroll = &ui::node(*slot.root, "Scroll", {0, 0, s, s});
    slot.scrollIcon = &picture(*slot.scroll, "Icon", {s * 0.06f, s * 0.06f, s * 0.88f, s * 0.88f});
    // The crafted piece sits in the lower right of the scroll: with s = 100 it spans 50 to 96
    // across and 46 to 92 down.
    slot.productIcon = &picture(*slot.scroll, "Product", {s * 0.5f, s * 0.46f, s * 0.46f, s * 0.46f});
    // A name wider than the square gets a negative x: s = 100 and nameWidth = 140 give -20, an
    // overhang of 20 on both sides. The height is what `r.h` leaves below the square.
    slot.name = &ui::label(*slot.root, "Name", {(s - nameWidth) / 2, s + 2, nameWidth, r.h - s - 2}, "",
                           readable::minFontSize);
    slot.name->wrap = true;
    return slot;
}

}  // namespace game
