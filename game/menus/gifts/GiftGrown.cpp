/*
 * Lays out one card per growth gift and switches each between a claim button and a claimed mark.
 * Gifts, cards and the player's states share one index, which is also the id passed to the claim.
 * The cards are refreshed when the page is enabled and after every tap on a claim button.
 */
#include "game/menus/gifts/GiftGrown.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/GameError.h"
#include "game/economy/GiftClaims.h"
#include "game/event/GrownGiftDefine.h"
#include "game/player/PlayerData.h"
#include "game/sound/SoundManager.h"

namespace game {

namespace ui = engine::ui;
using engine::Color;

void GiftGrown::Init(engine::GameObject& holder) {
    const auto& gifts = context_.claims.books().grown.growGifts;
    for (size_t i = 0; i < gifts.size(); ++i) {
        // Cards are 340 wide and 380 apart, leaving gaps of 40: they start at 70, 450, 830 and so
        // on.
        const float x = 70 + static_cast<float>(i) * 380;
        auto& card = ui::panel(holder, "Gift" + std::to_string(i), {x, 20, 340, 420}, Color{34, 40, 66, 255});
        auto& face = card.gameObject();
        Card c;
        // Stored levels count from 0, so a stored 4 reads "Level 5".
        c.level = &ui::label(face, "Level", {0, 14, 340, 44}, "Level " + std::to_string(gifts[i].level + 1),
                             30, engine::TextAnchor::MiddleCenter, Color{255, 214, 90, 255});
        c.level->bold = true;
        c.view = addRewardView(face, "Item", {40, 70, 260, 220}, true);
        c.view.show(gifts[i].item);
        c.rewardBtn = &ui::button(face, "Reward", {70, 320, 200, 64}, "CLAIM", Color{60, 170, 90, 255});
        c.rewardBtn->whenClicked([this, i] { onClick(static_cast<int>(i)); });
        // The mark takes the same rectangle as the button; setUI shows just one of the two.
        auto& mark = ui::label(face, "Claimed", {70, 320, 200, 64}, "CLAIMED", 26,
                               engine::TextAnchor::MiddleCenter, Color{120, 240, 150, 255});
        mark.bold = true;
        c.claimedMark = &mark.gameObject();
        cards.push_back(c);
    }
}

void GiftGrown::setUI() {
    const auto& states = context_.claims.books().player.rewardGrownGift;
    for (size_t i = 0; i < cards.size(); ++i) {
        const bool claimed = states.at(i) == 1;
        cards[i].rewardBtn->gameObject().setActive(!claimed);
        // State 0 gives a live button; a value other than 0 or 1 leaves the button visible but
        // dead.
        cards[i].rewardBtn->interactable = states.at(i) == 0;
        cards[i].claimedMark->setActive(claimed);
    }
}

void GiftGrown::onClick(int id) {
    if (auto* sound = SoundManager::Instance()) sound->playAudio("ButtonClick");
    try {
        context_.claims.claimGrownGift(id);
    } catch (const GameError&) {
        // Not reached or claimed already: the button shows so.
    }
    // Runs after a refusal too, so the cards match the stored states either way.
    setUI();
}

}  // namespace game
