#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/items/MainItemType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemUpgrade;
class MainItemInven;

/// The upgrade panel of one equipment slot: the worn piece's picture, its
/// first bonus now and after the next level, "+level", and the gold and
/// ruby buttons with their prices. A button can be clicked, and is drawn at
/// full opacity, only while its price is affordable; a price out of reach
/// shows in red. At level 10 both buttons give way to "MAX LEVEL"; a piece
/// whose next level cannot be bought with gold shows no gold button.
class SubItemInUpgrade : public engine::Component {
  public:
    /// `upgrade`: the economy's upgrades, which price and pay each attempt.
    explicit SubItemInUpgrade(ItemUpgrade& upgrade) : upgrade_(upgrade) {}

    MainItemType typeItem = MainItemType::ARMOR;
    engine::Image* icon = nullptr;
    engine::Text* type = nullptr;  // the first bonus's stat name
    engine::Text* oldStat = nullptr;
    engine::Text* newStat = nullptr;
    engine::Button* buyGold = nullptr;
    engine::Button* buyRuby = nullptr;
    engine::Text* goldCost = nullptr;
    engine::Text* rubyCost = nullptr;
    engine::Text* level = nullptr;
    engine::Text* chance = nullptr;  // the next level's success chance
    engine::GameObject* maxLevel = nullptr;
    engine::GameObject* emptySlot = nullptr;  // "Nothing equipped"
    engine::GameObject* failEffect = nullptr;
    engine::GameObject* successEffect = nullptr;
    MainItemInven* item = nullptr;  // the worn piece, valid until the inventory changes
    /// The message code of the last refused attempt ("FAIL", or why it could
    /// not be bought), empty after a success.
    std::string refusal;

    /// Takes the slot's worn piece.
    void init();
    /// Draws the panel for the worn piece.
    void setUI();
    // The buttons: one attempt, paid whatever the outcome. A success shows
    // the success effect, a failure the fail effect; both redraw every panel.
    void upgradeGold();
    void upgradeRuby();

  protected:
    void onEnable() override;

  private:
    void attempt(bool withGold);
    void showButton(engine::Button& button, engine::Text& price, bool affordable);

    ItemUpgrade& upgrade_;
};

}  // namespace game
