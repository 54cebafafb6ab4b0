/*
 * Builds the tiles, bars, tabs and price buttons that item screens are put together from, and
 * switches the tiles between their states. The add functions create objects under a parent once
 * and hand back the parts that change later; the show methods then only recolour, fill and toggle
 * those parts. The returned pointers do not own anything, so they hold only as long as the objects
 * under the parent do. Pictures are chosen from the catalogue in DataHolder, which must be in
 * place before pictureOf() is called.
 */
#include "game/menus/inventory/ItemWidgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorF.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/ItemIcon.h"
#include "game/art/LevelWidgets.h"
#include "game/art/ReadableSizes.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/counters/Counter.h"
#include "game/root/DataHolder.h"

namespace game::ItemWidgets {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// Used both when a tile is made and in showItem(), which has to restore it after showOpen() or
// showLocked() has darkened the tile.
const Color itemFace{88, 96, 124, 255};
// The title bar is a fingertip high, so the fingertip areas of its buttons
// end at its bottom edge, never in the screen's content.
constexpr float titleBarHeight = readable::minTouchSize;

/// Position of `code` in a catalogue list, or -1.
template <class List>
int indexIn(const List& list, const std::string& code) {
    // Linear search comparing NItem::code; if a code occurs twice, the first position wins.
    auto it = std::ranges::find(list, code, &NItem::code);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Lays the two boxes side by side from `x`. With x = 700 they start at 700 and 884, each 170 wide
// with a gap of 14, and end at 1054.
void addWallet(GameObject& bar, float x) {
    struct Purse {
        const char* name;
        const char* caption;
        Color badge;
    };
    const Purse purses[] = {{"Gold", "GOLD", {250, 200, 60, 255}}, {"Ruby", "RUBY", {240, 70, 110, 255}}};
    for (const Purse& p : purses) {
        auto& box = ui::panel(bar, p.name + std::string("Box"), {x, 12, 170, 64}, Color{20, 24, 40, 220})
                        .gameObject();
        ui::panel(box, "Badge", {8, 16, 32, 32}, p.badge).sprite = engine::builtinSprite("circle");
        ui::label(box, "Caption", {46, 4, 120, 26}, p.caption, readable::minFontSize, TextAnchor::MiddleLeft,
                  Color{190, 196, 220, 255});
        // The text starts empty. Apart from its place, only the object's name tells the gold count
        // from the ruby one.
        auto& count = ui::label(box, p.name, {46, 30, 120, 30}, "", 26, TextAnchor::MiddleLeft);
        count.gameObject().addComponent<Counter>();
        x += 184;
    }
}

}  // namespace

engine::UiRect titleButtonRect(float x, float width) {
    // With a bar 88 high, y is (88 - 64) / 2 = 12, which leaves 12 above and below the button.
    return {x, (titleBarHeight - 64) / 2, width, 64};
}

engine::SpriteRef pictureOf(ItemType type, const std::string& code) {
    const MainItemsDefine& items = *DataHolder::Instance()->mainItemsDefine;
    switch (type) {
        case ItemType::MAIN:
            // Only slot and rarity pick the picture, so two pieces that share both look the same.
            if (const MainItem* item = items.getMainByCode(code))
                return equipmentIcon(item->itemType, item->color);
            break;
        case ItemType::SCROLL:
            if (const ScrollItem* scroll = items.getScrollByCode(code)) return scrollIcon(scroll->color);
            break;
        case ItemType::RES:
            // The place in the catalogue list picks the picture, so reordering the list changes
            // the icons. Materials are numbered from 1 and keys from 0: the first material asks
            // for icon 1, the first key for icon 0.
            if (const int i = indexIn(items.resourceItem, code); i >= 0) return materialIcon(i + 1);
            break;
        case ItemType::ATTRITION:
            if (const int i = indexIn(items.attritionItems, code); i >= 0) return keyIcon(i);
            break;
    }
    return {};
}

Color rarityColor(ItemColor color) {
    const auto rgba = itemColorRgba(color);
    // Each channel moves 35% of its way to 1: 0 becomes 0.35, 0.5 becomes 0.675, and 1 stays.
    // Alpha is lifted in the same way.
    return engine::ColorF{rgba[0], rgba[1], rgba[2], rgba[3]}
        .lerp(engine::ColorF{1, 1, 1, 1}, 0.35f)
        .toBytes();
}

// Sets every part of the tile, because a cell is reused for different contents. The equipped mark
// is switched off here, so a caller that wants it must turn it on after this call.
void ItemCell::showItem(engine::SpriteRef picture, const std::string& cornerText,
                        engine::SpriteRef badgePicture) {
    object().setActive(true);
    button->interactable = true;
    button->image()->color = itemFace;
    icon->gameObject().setActive(true);
    icon->sprite = std::move(picture);
    // The badge is tested before the next line moves it away; swapping the two would test a
    // moved-from sprite.
    badge->gameObject().setActive(static_cast<bool>(badgePicture));
    badge->sprite = std::move(badgePicture);
    corner->text = cornerText;
    equipped->setActive(false);
    lock->setActive(false);
}

// The icon and badge keep their old sprites and are only hidden; showItem() replaces both when the
// cell is filled again.
void ItemCell::showOpen() {
    object().setActive(true);
    button->interactable = false;
    button->image()->color = Color{70, 78, 104, 255};
    icon->gameObject().setActive(false);
    badge->gameObject().setActive(false);
    corner->text.clear();
    equipped->setActive(false);
    lock->setActive(false);
}

void ItemCell::showLocked() {
    // Must come first: showOpen() disables the button and hides the padlock, and both are turned
    // on again below.
    showOpen();
    button->interactable = true;  // a locked cell offers more slots
    button->image()->color = Color{30, 32, 42, 255};
    lock->setActive(true);
}

void ItemCell::hide() {
    // Hides the whole tile and leaves its parts as they were; showItem() and the other show
    // methods activate it again.
    object().setActive(false);
}

GameObject& ItemCell::object() const {
    return button->gameObject();
}

ItemCell addCell(GameObject& parent, const std::string& name, engine::UiRect r) {
    ItemCell cell;
    auto& face = ui::panel(parent, name, r, itemFace);
    cell.button = &face.gameObject().addComponent<engine::Button>();
    cell.button->targetGraphic = &face;
    auto& object = face.gameObject();
    // The parts are placed by the width alone, so `r` is meant to be square. In a cell 100 wide
    // the icon starts at 6 and is 88 across.
    const float s = r.w;
    cell.icon =
        &ui::node(object, "Icon", {s * 0.06f, s * 0.06f, s * 0.88f, s * 0.88f}).addComponent<engine::Image>();
    // The pictures on the tile take no raycasts, so a press on them goes to the tile's button.
    cell.icon->raycastTarget = false;
    cell.badge =
        &ui::node(object, "Badge", {s * 0.5f, s * 0.46f, s * 0.46f, s * 0.46f}).addComponent<engine::Image>();
    cell.badge->raycastTarget = false;
    cell.corner =
        &ui::label(object, "Count", {2, s * 0.62f, s - 8, s * 0.36f}, "", 22, TextAnchor::MiddleRight);
    cell.corner->bold = true;
    // The mark is a disc just large enough for its letter at the least
    // readable size.
    const float markSize = std::max(s * 0.3f, readable::minFontSize + 8);
    auto& mark =
        ui::panel(object, "Equipped", {s * 0.04f, s * 0.04f, markSize, markSize}, Color{80, 210, 110, 255});
    mark.sprite = engine::builtinSprite("circle");
    mark.raycastTarget = false;
    ui::label(mark.gameObject(), "E", {0, 0, markSize, markSize}, "E", readable::minFontSize).bold = true;
    cell.equipped = &mark.gameObject();
    auto& padlock =
        ui::node(object, "Lock", {s * 0.28f, s * 0.24f, s * 0.44f, s * 0.52f}).addComponent<engine::Image>();
    padlock.sprite = LevelWidgets::lockSprite();
    padlock.raycastTarget = false;
    cell.lock = &padlock.gameObject();
    // Comes last because it touches all six parts, which must be set by then. A new cell is thus
    // an empty slot that cannot be pressed.
    cell.showOpen();
    return cell;
}

GameObject& addScreen(GameObject& canvas, const std::string& name, const std::string& title) {
    auto& root = ui::node(canvas, name, {0, 0, 1280, 720});
    dressScreen(root, title);
    root.setActive(false);
    return root;
}

// Leaves the root's active flag alone, so a root that was laid out hidden stays hidden while it is
// dressed.
void dressScreen(GameObject& root, const std::string& title) {
    root.addComponent<engine::Image>().color = Color{18, 22, 36, 255};
    auto& bar =
        ui::panel(root, "TitleBar", {0, 0, 1280, titleBarHeight}, Color{30, 36, 58, 255}).gameObject();
    ui::label(bar, "Title", {200, 14, 420, 60}, title, 36, TextAnchor::MiddleLeft).bold = true;
    addWallet(bar, 700);
    // The handler may hold `root` by reference because the button lives under that root. Going
    // back only hides the screen, so its objects are kept for the next opening.
    ui::button(bar, "Back", titleButtonRect(20, 160), "BACK", Color{192, 80, 77, 255}, 24)
        .whenClicked([&root] { root.setActive(false); });
}

GameObject& addNotice(GameObject& parent, const std::string& name, const std::string& text) {
    return LevelWidgets::addMessage(parent, name, text);
}

engine::Text& addPriceButton(GameObject& parent, const std::string& name, engine::UiRect r,
                             const std::string& caption, Color color, engine::Button*& button) {
    button = &ui::button(parent, name, r, "", color);
    auto& face = button->gameObject();
    // The caption keeps the least readable size; the price takes the rest
    // of the face, at most 30 high.
    const float margin = r.h * 0.06f, captionH = std::max(r.h * 0.34f, readable::minFontSize + 2);
    // For a face 100 high with a caption height of 34, the margins are 6 each, the price gets 100
    // - 34 - 12 = 54, and its font is capped at 30.
    const float priceH = r.h - captionH - 2 * margin;
    ui::label(face, "Caption", {0, margin, r.w, captionH}, caption, readable::minFontSize).bold = true;
    auto& price = ui::label(face, "Price", {0, margin + captionH, r.w, priceH}, "", std::min(30.f, priceH));
    price.bold = true;
    return price;
}

std::vector<engine::Button*> addTabs(GameObject& parent, const std::vector<std::string>& names, float width,
                                     std::function<void(int)> choose) {
    const Color idle{60, 72, 110, 255}, chosen{220, 150, 50, 255};
    std::vector<engine::Button*> tabs;
    // Tabs stand 16 apart: at a width of 200 they start at 0, 216 and 432. The first is only
    // coloured as chosen; `choose` is not called here, so the caller has to show the first page
    // itself.
    for (size_t i = 0; i < names.size(); ++i)
        tabs.push_back(&ui::button(parent, names[i], {static_cast<float>(i) * (width + 16), 0, width, 52},
                                   names[i], i == 0 ? chosen : idle, 24));
    // A second loop is needed because each handler copies the whole `tabs` list to recolour it;
    // copies taken in the first loop would lack the later tabs.
    for (size_t i = 0; i < tabs.size(); ++i)
        tabs[i]->whenClicked([tabs, i, choose, idle, chosen] {
            for (size_t k = 0; k < tabs.size(); ++k) tabs[k]->image()->color = k == i ? chosen : idle;
            // Runs on each press, even when the tab is already the chosen one.
            choose(static_cast<int>(i));
        });
    return tabs;
}

void showNotice(GameObject& notice, const std::string& text) {
    // The text is found by its path, so the notice must keep a "Panel" child holding "Text".
    notice.find("Panel/Text")->getComponent<engine::Text>()->text = text;
    notice.setActive(true);
}

engine::Text& addParagraph(GameObject& parent, const std::string& name, engine::UiRect r, float size,
                           Color color) {
    // Starts empty, for the caller to fill through the returned reference.
    auto& text = ui::label(parent, name, r, "", size, TextAnchor::UpperLeft, color);
    text.wrap = true;
    return text;
}

}  // namespace game::ItemWidgets
