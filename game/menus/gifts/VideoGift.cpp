/*
 * Lays out one card for each video gift of the chain and pays a gift once its video has been
 * watched. Init builds the cards and setUI then shows the state held in the claim books. A press
 * runs through reward to the ads service, whose answer reaches watched, which claims the gift and
 * calls setUI again. vidNotReady is set from outside and must be there before a video can fail.
 */
#include "game/menus/gifts/VideoGift.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/AdsController.h"
#include "game/art/ReadableSizes.h"
#include "game/data/GameError.h"
#include "game/economy/GiftClaims.h"
#include "game/event/VideoGiftData.h"
#include "game/services/GameServices.h"
#include "game/sound/SoundManager.h"

namespace game {

namespace ui = engine::ui;
using engine::Color;

void VideoGift::Init(engine::GameObject& holder) {
    const auto& gifts = context_.claims.books().videoGifts.gifts;
    for (size_t i = 0; i < gifts.size(); ++i) {
        // Cards are 156 wide and start 172 apart, which leaves gaps of 16; the third card starts
        // at x 364.
        const float x = 20 + static_cast<float>(i) * 172;
        auto& card = ui::panel(holder, "Step" + std::to_string(i), {x, 40, 156, 300}, Color{34, 40, 66, 255});
        auto& face = card.gameObject();
        ui::label(face, "Number", {0, 8, 156, 30}, "Video " + std::to_string(i + 1), readable::minFontSize,
                  engine::TextAnchor::MiddleCenter, Color{200, 206, 226, 255});
        Step step;
        step.view = addRewardView(face, "Item", {2, 44, 152, 160}, true);
        step.view.show(gifts[i].asItem());
        step.rewardBtn =
            &ui::button(face, "Reward", {14, 220, 128, 56}, "WATCH", Color{60, 150, 220, 255}, 22);
        // The index is captured by value, since the loop variable is gone by the time of a press.
        step.rewardBtn->whenClicked([this, i] { reward(static_cast<int>(i)); });
        // The mark has the same rectangle as the button; setUI shows one of the two.
        auto& mark = ui::label(face, "Claimed", {14, 220, 128, 56}, "CLAIMED", 22,
                               engine::TextAnchor::MiddleCenter, Color{120, 240, 150, 255});
        mark.bold = true;
        step.claimedMark = &mark.gameObject();
        steps.push_back(step);
    }
}

void VideoGift::setUI() {
    const auto& chain = context_.claims.books().videoGifts;
    for (size_t i = 0; i < steps.size(); ++i) {
        const bool claimed = chain.status.at(i) == VideoGiftData::claimed;
        steps[i].rewardBtn->gameObject().setActive(!claimed);
        // An unclaimed step that canReward turns down keeps its button in view, but it cannot be
        // pressed.
        steps[i].rewardBtn->interactable = chain.canReward(static_cast<int>(i));
        steps[i].claimedMark->setActive(claimed);
    }
}

void VideoGift::reward(int id) {
    if (auto* sound = SoundManager::Instance()) sound->playAudio("ButtonClick");
    curId = id;
    // The answer comes when the video ends, and does nothing once the panel
    // went with its scene. The claim refuses a step already paid, so a video
    // reported twice pays once.
    const bool showing = context_.services.ads.ShowRewardVideo(
        [this, panel = engine::Handle<VideoGift>(this), id](bool success) {
            // The answer carries its own id, so a later press that changes curId cannot alter
            // which step this video pays.
            if (panel) watched(id, success);
        });
    if (!showing) vidNotReady->setActive(true);
}

void VideoGift::watched(int id, bool success) {
    if (!success) {
        vidNotReady->setActive(true);
        return;
    }
    engine::Log::info("=============reward");
    try {
        context_.claims.claimVideoGift(id);
    } catch (const GameError& e) {
        engine::Log::info(std::string("video gift not paid: ") + e.what());
    }
    // Runs after a refused claim too, so the cards match the books either way.
    setUI();
}

}  // namespace game
