#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "game/items/ItemColor.h"
#include "game/items/ItemType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class NItem;

/// Widgets shared by the item screens (inventory, item popups, upgrade,
/// crafting, library). Rectangles are canvas pixels from the parent's top
/// left corner.
namespace ItemWidgets {

/// The picture of the catalogue item `code` of kind `type` (equipment by slot
/// and rarity, materials and keys by their place in the catalogue, scrolls
/// by rarity); an empty sprite for an unknown code.
engine::SpriteRef pictureOf(ItemType type, const std::string& code);
/// The rarity's colour as the popups write its name and tint the item's
/// name: the rarity's own colour lifted a third of the way to white, so the
/// deep blue of "Rare" reads on the dark panels.
engine::Color rarityColor(ItemColor color);

/// One cell of an item grid: a tile button with the item's picture, a
/// small second picture (a scroll's product), a corner text (level or
/// count), an equipped mark and a padlock for a locked cell.
struct ItemCell {
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* badge = nullptr;
    engine::Text* corner = nullptr;
    engine::GameObject* equipped = nullptr;
    engine::GameObject* lock = nullptr;

    /// An item: its picture, the corner text and an optional badge.
    void showItem(engine::SpriteRef picture, const std::string& cornerText,
                  engine::SpriteRef badgePicture = {});
    /// An open slot with nothing in it.
    void showOpen();
    /// A slot not bought yet: dark, with a padlock.
    void showLocked();
    /// Not a slot at all (past the end of a list).
    void hide();
    engine::GameObject& object() const;
};

/// Where a button of the title bar made by addScreen stands: 64 high in the
/// middle of the bar, which is as high as its fingertip area.
engine::UiRect titleButtonRect(float x, float width);

/// An `r.w` x `r.w` cell called `name` under `parent`.
ItemCell addCell(engine::GameObject& parent, const std::string& name, engine::UiRect r);

/// A full-screen item screen `name` under the canvas root, hidden: an opaque
/// backdrop (it blocks the menu below), a title bar 88 high (content goes
/// below it) with `title`, the gold
/// and ruby counters and a "Back" button that hides the screen.
engine::GameObject& addScreen(engine::GameObject& canvas, const std::string& name, const std::string& title);
/// Makes the empty full-screen `root` the item screen addScreen makes.
void dressScreen(engine::GameObject& root, const std::string& title);

/// A warning box `name` under `parent` (a screen or popup root), hidden:
/// a dimmer, the message and an "Ok" button that hides it again.
engine::GameObject& addNotice(engine::GameObject& parent, const std::string& name, const std::string& text);

/// A button `name` in `r` showing a small caption over a big price; sets
/// `button` and returns the price text.
engine::Text& addPriceButton(engine::GameObject& parent, const std::string& name, engine::UiRect r,
                             const std::string& caption, engine::Color color, engine::Button*& button);

/// A row of tab buttons under `parent`, `width` wide each, the first one
/// chosen. Pressing tab i marks it and calls `choose(i)`.
std::vector<engine::Button*> addTabs(engine::GameObject& parent, const std::vector<std::string>& names,
                                     float width, std::function<void(int)> choose);

/// Shows the warning box `notice` (made by addNotice) with `text`.
void showNotice(engine::GameObject& notice, const std::string& text);

/// A wrapped text in `r`.
engine::Text& addParagraph(engine::GameObject& parent, const std::string& name, engine::UiRect r, float size,
                           engine::Color color = {230, 232, 240, 255});

}  // namespace ItemWidgets
}  // namespace game
