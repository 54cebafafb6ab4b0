#pragma once

#include <string>

#include "game/items/ItemInven.h"
#include "game/menus/shell/PopupsBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class NItem;

/// Base of the item popups of the inventory: the picture, name, rarity,
/// description and sell price of one owned item, a sell button and a close
/// button. The popup remembers the item by code and key and looks the owned
/// record up when it acts, so an item sold or crafted away meanwhile is
/// simply gone.
class ItemInfoPop : public PopupsBase {
  public:
    engine::Image* icon = nullptr;
    engine::Text* name = nullptr;
    engine::Text* color = nullptr;  // the rarity name
    engine::Text* des = nullptr;
    engine::Text* sellValue = nullptr;
    engine::Button* sellBtn = nullptr;
    engine::Button* gotBtn = nullptr;  // closes the popup
    ItemInven item;                    // the owned item shown

    /// Takes the item to show and draws the popup.
    virtual void init(const ItemInven& shown);
    /// Hands the item (or the chosen part of a stack) to the sell
    /// confirmation and hides this popup.
    virtual void sell() = 0;
    /// The part every popup shares, from the item's definition.
    virtual void setUI(const NItem& definition);

  protected:
    /// Draws the popup for `item`.
    virtual void redraw() = 0;
    /// Hides the popup at once (it gives way to the sell confirmation).
    void hide();
    /// Whether the popup redraws on every inventory refresh while shown.
    virtual bool followsRefresh() const { return false; }
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Connection refreshListener_;  // to InventoryManager::onRefresh while enabled
};

}  // namespace game
