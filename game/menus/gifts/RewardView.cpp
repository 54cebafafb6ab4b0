/*
 * Turns a reward item into a picture and texts on a tile. addRewardView builds the nodes once and
 * returns a RewardView, which only points at them; show can then fill the same nodes again for
 * another item. The picture is chosen by the item's type in rewardPicture, while the name and
 * amount texts come from a SlotItem set up with the shop's item definitions.
 */
#include "game/menus/gifts/RewardView.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiShapes.h"
#include "game/art/ItemIcon.h"
#include "game/art/ReadableSizes.h"
#include "game/common/SlotItem.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

namespace ui = engine::ui;
using Common::ItemTypeUI;
using engine::Color;

/// A round badge in `color` (gold coins, energy, skip tickets).
engine::SpriteRef badge(const char* name, Color color) {
    return engine::makeSprite(
        name, {48, 48}, [color](std::vector<engine::Vertex>& out, const engine::UiRect& r, Color tint) {
            // The rim is the badge colour at 70 percent, so gold 250, 200, 60 gets a rim of about
            // 175, 140, 42. Only the alpha of the tint is used; its red, green and blue are
            // ignored.
            const Color rim{static_cast<uint8_t>(color.r * 0.7f), static_cast<uint8_t>(color.g * 0.7f),
                            static_cast<uint8_t>(color.b * 0.7f), tint.a};
            engine::ui_shapes::roundedRect(out, r, r.w / 2, Color{color.r, color.g, color.b, tint.a}, rim, 4,
                                           rim);
        });
}

// Reads the code as a decimal number. Text that does not start with one, the empty string
// included, leaves value at 0 and so gives colour 0; a number below 0 or from itemColorCount up
// gives WHITE.
ItemColor rarityOf(const std::string& code) {
    int value = 0;
    std::from_chars(code.data(), code.data() + code.size(), value);
    return value >= 0 && value < itemColorCount ? static_cast<ItemColor>(value) : ItemColor::WHITE;
}

}  // namespace

engine::SpriteRef rewardPicture(const Common::Item& item) {
    // The three badges are made on the first call and shared by later ones, so showing rewards
    // again makes no new sprites.
    static const engine::SpriteRef coin = badge("reward-gold", {250, 200, 60, 255});
    static const engine::SpriteRef energy = badge("reward-energy", {90, 220, 120, 255});
    static const engine::SpriteRef skip = badge("reward-skip", {150, 120, 240, 255});
    switch (item.type) {
        case ItemTypeUI::GOLD:
            return coin;
        case ItemTypeUI::RUBY:
            return rubyIcon();
        case ItemTypeUI::ENERGY:
            return energy;
        case ItemTypeUI::SKIP:
            return skip;
        case ItemTypeUI::RES:
            return ItemWidgets::pictureOf(ItemType::RES, item.code);
        // A reward of type KEY is looked up under ItemType::ATTRITION, as the two enums name the
        // same kind differently.
        case ItemTypeUI::KEY:
            return ItemWidgets::pictureOf(ItemType::ATTRITION, item.code);
        case ItemTypeUI::SCROLL:
            return ItemWidgets::pictureOf(ItemType::SCROLL, item.code);
        case ItemTypeUI::SCROLL_RANDOM:
            return scrollIcon(rarityOf(item.code));
        case ItemTypeUI::MAINITEM:
            return ItemWidgets::pictureOf(ItemType::MAIN, item.code);
    }
    // Reached only by a type value without a case above, which gets a default SpriteRef.
    return {};
}

engine::SpriteRef claimableFrame() {
    static const engine::SpriteRef frame = engine::makeSprite(
        "gift-claimable", {60, 60},
        [](std::vector<engine::Vertex>& out, const engine::UiRect& r, Color tint) {
            const Color clear{0, 0, 0, 0};
            engine::ui_shapes::roundedRect(out, r, 12, clear, clear, 5, Color{255, 214, 80, tint.a});
        });
    return frame;
}

void RewardView::show(const Common::Item& item) {
    Common::SlotItem slot;
    slot.Init(item, *DataHolder::Instance()->shopItemDefine);
    // Each pointer is checked on its own, because a tile built without a name leaves name null.
    if (icon) icon->sprite = rewardPicture(item);
    if (name) name->text = slot.name;
    if (amount) amount->text = slot.amount;
}

RewardView addRewardView(engine::GameObject& parent, const std::string& name, engine::UiRect r,
                         bool withName) {
    auto& tile = ui::node(parent, name, r);
    RewardView view;
    // The amount row is at least tall enough for a readable line and the name
    // for two (a long name wraps); the picture takes what the rows leave.
    const float rowRoom = readable::minFontSize * 1.25f, top = r.h * 0.06f;
    const float amountH = std::max(r.h * 0.2f, rowRoom),
                nameH = withName ? std::max(r.h * 0.18f, 2 * rowRoom) : 0;
    // The smallest limit wins. A named tile of 152 by 160 allows 94.24 by its width and 80 by its
    // height, and the third limit is what the text rows leave, so picture and rows together never
    // pass the tile's bottom.
    const float side = std::min({r.w * 0.62f, r.h * (withName ? 0.5f : 0.62f), r.h - top - amountH - nameH});
    auto& icon = ui::node(tile, "Icon", {(r.w - side) / 2, top, side, side}).addComponent<engine::Image>();
    icon.raycastTarget = false;
    view.icon = &icon;
    // The rows follow the picture directly, so any spare height stays at the bottom of the tile.
    const float below = top + side;
    view.amount =
        &ui::label(tile, "Amount", {0, below, r.w, amountH}, "", std::max(readable::minFontSize, r.h * 0.16f),
                   engine::TextAnchor::MiddleCenter, Color{255, 226, 120, 255});
    view.amount->bold = true;
    if (!withName) return view;
    view.name = &ui::label(tile, "Name", {0, below + amountH, r.w, nameH}, "", readable::minFontSize,
                           engine::TextAnchor::MiddleCenter, Color{210, 214, 230, 255});
    view.name->wrap = true;
    return view;
}

}  // namespace game
