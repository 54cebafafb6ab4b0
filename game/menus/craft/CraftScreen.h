#pragma once

namespace engine {
class GameObject;
}

namespace game {

class CrafItem;
class ScrollItemInven;

/// The crafting screen as built: its panel and the opening of the screen.
struct CraftScreen {
    engine::GameObject* root = nullptr;
    CrafItem* panel = nullptr;
    class ScrollList* list = nullptr;

    /// Shows the screen in scroll mode with `scroll` selected (nullptr: the
    /// first owned scroll).
    void open(const ScrollItemInven* scroll) const;
};

/// Builds the crafting screen in `root` (an empty, hidden full-screen object
/// "Craft" under the menu's canvas root). Object paths from the canvas root:
///   Craft/TitleBar/Back
///   Craft/List/Tabs/Scrolls, Craft/List/Tabs/Materials   the list's two modes
///   Craft/List/Cells/Content/Cell0 … Cell51       the listed items (scrolled)
///   Craft/Panel/Prices/Gold, Craft/Panel/Prices/Ruby   the craft buttons
///   Craft/GetItem/Ok                              after a craft: the new piece
///   Craft/NotEnoughMaterial/Ok, Craft/NotEnoughGold/Ok, Craft/NotEnoughRuby/Ok
CraftScreen buildCraftScreen(engine::GameObject& root);

}  // namespace game
