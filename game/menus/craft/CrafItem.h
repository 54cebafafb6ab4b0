#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Sprite.h"
#include "game/extras/DontDestroyBehaviour.h"

namespace engine {
class FrameAnimator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ScrollItem;
class ScrollItemInven;

/// The crafting screen's panel: the selected scroll, the piece it crafts
/// with that piece's options, one row per required material and the gold
/// and ruby prices of the scroll's rarity. Crafting checks the free
/// equipment slot and the materials before it takes the price, so a refused
/// craft takes nothing; a craft plays the lights, the "Craft" animation and
/// then presents the new piece.
class CrafItem : public SingletonBehaviour<CrafItem> {
  public:
    /// One required-material row: the material, and have/need in red while
    /// short, in green once enough.
    struct SlotRequire {
        engine::Image* icon = nullptr;
        engine::Text* name = nullptr;
        engine::Text* number = nullptr;
        bool isHide = false;

        void show(const std::string& resCode, int numberReq);
        void hide();
    };

    engine::Image* scrollIcon = nullptr;
    std::vector<engine::SpriteRef> scrollLevels;  // scroll pictures by rarity
    std::array<SlotRequire, 3> slotRequries;
    engine::Text* productName = nullptr;
    std::vector<engine::Text*> productOptions;
    std::string currentScroll;         // key of the selected owned scroll, "" for none
    const ScrollItem* item = nullptr;  // its definition
    engine::Image* itemPreview = nullptr;
    engine::Image* itemReward = nullptr;  // on the getItem panel
    engine::Text* rewardName = nullptr;
    std::array<engine::GameObject*, 3> lighTinngEffects{};
    engine::GameObject* targetShoot = nullptr;
    engine::GameObject* lightingOrb = nullptr;
    engine::GameObject* getItem = nullptr;
    engine::GameObject* emptyState = nullptr;   // "no scroll" text
    engine::GameObject* prices = nullptr;       // both price buttons
    engine::FrameAnimator* animator = nullptr;  // the panel's "Craft" and "Idle"
    bool blockCraft = false;
    engine::GameObject* notEnoughtMaterial = nullptr;
    engine::GameObject* notEnoughtGold = nullptr;
    engine::GameObject* notEnoughtRuby = nullptr;
    engine::Text* goldCost_txt = nullptr;
    engine::Text* rubyCost_txt = nullptr;
    /// The message code of the last refused craft, empty after a craft.
    std::string refusal;

    /// Raised by refresh(): the scroll list redraws. It belongs to the one
    /// panel of the menu scene and goes with it.
    engine::Signal<> onRefresh;

    /// Selects an owned scroll (nullptr: none) and draws the panel.
    void onClickToAScroll(const ScrollItemInven* scroll);
    /// The craft buttons: 0 pays gold, any other value rubies.
    void craft(int type);
    /// Presents the crafted piece (at the end of the "Craft" animation).
    void openGetItem();
    /// Ends the craft (the presented piece's OK): the panel idles, the list redraws.
    void refresh();

  protected:
    /// Leaving the screen mid-craft ends the craft: the piece is already in
    /// the inventory, and the button must not stay idle.
    void onDisable() override;

  private:
    /// Whether the craft may go ahead; shows the reason when not.
    bool checkCraft();
    void pay(int type);
    engine::Routine craftEffect();
};

}  // namespace game
