/*
 * Runs a pager with one gift panel per tier and a points bar whose buttons both turn to a tier and
 * claim it. Init must run first, because it fills the lists that the other methods index by tier;
 * onEnable then picks the page and refreshes the buttons. Presses that claim all end in claim,
 * which asks GiftClaims and then redraws from the player's rewardIAPStackGift. In that list 0
 * makes a tier's buttons live and -1 marks a tier still locked.
 */
#include "game/menus/gifts/VipGiftManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/ReadableSizes.h"
#include "game/data/CustomInt.h"
#include "game/data/GameError.h"
#include "game/economy/GiftClaims.h"
#include "game/event/VipGiftDefine.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;

// A tier with more items shows only its first four. Four tiles of 190 with gaps of 20 take 820 of
// the panel's 960, while five would need 1030.
constexpr int maxItems = 4;
constexpr float trackX = 60, trackW = 1080;
const Color reachedColor{255, 200, 60, 255}, darkColor{70, 76, 96, 255};

std::string dollars(float points) {
    // The cast drops the fraction, so 4.99 points read as "4$".
    return std::to_string(static_cast<int>(points)) + "$";
}

}  // namespace

void VipGiftSlot::setRewardBtn(bool isEnable) {
    rewardBtn->interactable = isEnable;
}

void VipGiftManager::Init(engine::GameObject& pages, engine::GameObject& bar) {
    const auto& tiers = context_.claims.books().vip.stackGifts;
    const auto& points = context_.playerDefine.iapGiftPoint;
    tierName = &ui::label(pages, "TierName", {300, 0, 600, 50}, "", 34, engine::TextAnchor::MiddleCenter,
                          reachedColor);
    tierName->bold = true;
    ui::button(pages, "Prev", {10, 100, 90, 120}, "<", Color{60, 72, 110, 255}, 40).whenClicked([this] {
        prev();
    });
    ui::button(pages, "Next", {1100, 100, 90, 120}, ">", Color{60, 72, 110, 255}, 40).whenClicked([this] {
        next();
    });
    for (size_t t = 0; t < tiers.size(); ++t) {
        VipGiftSlot slot;
        slot.id = static_cast<int>(t);
        slot.panel = &ui::node(pages, "Tier" + std::to_string(t), {120, 54, 960, 280});
        const size_t count = std::min<size_t>(tiers[t].items.size(), maxItems);
        // Centres the row of tiles in the panel: with two items start is (960 - 380 - 20) / 2 =
        // 280, and the second tile stands at 490.
        const float width = 190,
                    start =
                        (960 - width * static_cast<float>(count) - 20 * static_cast<float>(count - 1)) / 2;
        for (size_t k = 0; k < count; ++k) {
            const float x = start + static_cast<float>(k) * (width + 20);
            ui::panel(*slot.panel, "Tile" + std::to_string(k), {x, 0, width, 200}, Color{34, 40, 66, 255})
                .raycastTarget = false;
            RewardView view =
                addRewardView(*slot.panel, "Item" + std::to_string(k), {x, 0, width, 200}, true);
            view.show(tiers[t].items[k]);
            slot.slots.push_back(view);
        }
        slot.rewardBtn =
            &ui::button(*slot.panel, "Reward", {380, 216, 200, 64}, "CLAIM", Color{60, 170, 90, 255});
        slot.rewardBtn->whenClicked([this, t] { reward(static_cast<int>(t)); });
        // Every page starts hidden; setActiveGift reveals the chosen one.
        slot.panel->setActive(false);
        vipGiftStacks.push_back(slot);
    }

    auto& track = ui::panel(bar, "Track", {trackX, 40, trackW, 22}, Color{40, 44, 58, 255}).gameObject();
    // The fill spans the whole track, and setBar changes only its fillAmount, which uncovers it
    // from the left.
    auto& fill = ui::node(track, "Fill", {0, 0, trackW, 22}).addComponent<engine::Image>();
    fill.color = reachedColor;
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillOrigin = engine::Image::OriginLeft;
    iapStackGift.fill = &fill;
    iapStackGift.total =
        &ui::label(bar, "Total", {trackX, 0, 300, 36}, "", 24, engine::TextAnchor::MiddleLeft);
    iapStackGift.nextThreshold =
        &ui::label(bar, "NextThreshold", {0, 128, 140, 30}, "", readable::minFontSize,
                   engine::TextAnchor::MiddleCenter, Color{200, 206, 226, 255});
    // The floor of 1 keeps the divisions by the last threshold away from zero; without thresholds
    // no tick is built at all.
    const float last = points.empty() ? 1 : std::max(points.back(), 1.f);
    // Taking the shorter list gives each tick and button both a threshold and a tier, and lets
    // setBar index points by button.
    const size_t count = std::min(points.size(), tiers.size());
    for (size_t t = 0; t < count; ++t) {
        // The tick stands on the track at the tier's threshold; the tier's
        // button sits in an even row under the track, since thresholds lie
        // too close together for a fingertip between them.
        ui::panel(track, "Tick" + std::to_string(t), {trackW * points[t] / last - 3, -6, 6, 34},
                  Color{230, 234, 246, 255})
            .raycastTarget = false;
        // Each button gets an equal share of the track and sits in its middle: with six tiers a
        // share is 180, so the first centre is 60 + 90 = 150.
        const float x = trackX + trackW * (static_cast<float>(t) + 0.5f) / static_cast<float>(count);
        iapStackGift.tierX.push_back(x);
        // The marker reaches 8 past the button on either side and 4 above and below, so it shows
        // around it.
        auto& marker =
            ui::panel(bar, "Marker" + std::to_string(t), {x - 74, 66, 148, 64}, Color{120, 200, 255, 120});
        marker.raycastTarget = false;
        iapStackGift.markers.push_back(&marker.gameObject());
        auto& gift = ui::button(bar, "GiftStack" + std::to_string(t), {x - 66, 70, 132, 56},
                                "VIP" + std::to_string(t + 1), darkColor, readable::minFontSize + 2);
        gift.whenClicked([this, t] { onStackClick(static_cast<int>(t)); });
        iapStackGift.tierGifts.push_back(&gift);
        iapStackGift.tierIcons.push_back(gift.image());
    }
}

void VipGiftManager::onEnable() {
    const int current = context_.claims.books().player.getCurrentVip();
    setActiveGift(std::max(current, 0));
    setUI();
}

// Accepts any id by clamping it to the existing pages, and does nothing while there are none. It
// changes only what is shown; claiming is left to the callers.
void VipGiftManager::setActiveGift(int id) {
    if (vipGiftStacks.empty()) return;
    id = std::clamp(id, 0, static_cast<int>(vipGiftStacks.size()) - 1);
    // The old page is hidden before the new one is shown. When both are the same page, the reverse
    // order would leave it hidden.
    vipGiftStacks[static_cast<size_t>(curID)].panel->setActive(false);
    vipGiftStacks[static_cast<size_t>(id)].panel->setActive(true);
    curID = id;
    tierName->text = context_.claims.books().vip.stackGifts[static_cast<size_t>(id)].name;
    for (size_t t = 0; t < iapStackGift.markers.size(); ++t)
        iapStackGift.markers[t]->setActive(static_cast<int>(t) == id);
}

void VipGiftManager::setUI() {
    const auto& states = context_.claims.books().player.rewardIAPStackGift;
    // at throws if the player's list has fewer entries than there are tiers.
    for (auto& slot : vipGiftStacks) slot.setRewardBtn(states.at(static_cast<size_t>(slot.id)) == 0);
    setBar();
}

void VipGiftManager::setBar() {
    const auto& points = context_.playerDefine.iapGiftPoint;
    const float total = context_.claims.books().player.totalIAPPurchared;
    iapStackGift.total->text = "Total " + dollars(total);
    // Scaled by the last threshold just as the ticks are, so the fill ends exactly at a tick when
    // the total equals its threshold. A total of 30 with a last threshold of 100 fills 0.3, and
    // totals past the last one stay at 1.
    iapStackGift.fill->fillAmount =
        points.empty() ? 0 : std::clamp(total / std::max(points.back(), 1.f), 0.f, 1.f);
    const auto& states = context_.claims.books().player.rewardIAPStackGift;
    int firstLocked = -1;
    for (size_t t = 0; t < iapStackGift.tierIcons.size(); ++t) {
        // The colour follows the points and the button follows the claim state, so a tier can be
        // lit and still not be pressable.
        const bool reached = points[t] <= total;
        iapStackGift.tierIcons[t]->color = reached ? reachedColor : darkColor;
        iapStackGift.tierGifts[t]->interactable = states.at(t) == 0;
        // Only the first locked tier is kept, as the label names the next threshold alone.
        if (firstLocked < 0 && states.at(t) == -1) firstLocked = static_cast<int>(t);
    }
    auto& next = iapStackGift.nextThreshold->gameObject();
    next.setActive(firstLocked >= 0);
    // With no tier locked the label is already hidden, and -1 must not reach the indexing below.
    if (firstLocked < 0) return;
    iapStackGift.nextThreshold->text = dollars(points[static_cast<size_t>(firstLocked)]);
    auto* rect = next.getComponent<engine::RectTransform>();
    // Centres the label under the tier's button: a centre of 150 and a label 140 wide give x 80.
    rect->anchoredPosition.x = iapStackGift.tierX[static_cast<size_t>(firstLocked)] - rect->sizeDelta.x / 2;
}

void VipGiftManager::next() {
    // Wraps from the last page to the first. There must be at least one tier, since the modulus is
    // their number.
    setActiveGift((curID + 1) % static_cast<int>(vipGiftStacks.size()));
}

void VipGiftManager::prev() {
    const int n = static_cast<int>(vipGiftStacks.size());
    // Adding n before subtracting keeps the left side from going negative: from page 0 of 6 this
    // gives 5 % 6 = 5.
    setActiveGift((curID + n - 1) % n);
}

void VipGiftManager::reward(int tier) {
    claim(tier);
}

void VipGiftManager::onStackClick(int tier) {
    // The page turns first, so pressing a locked or claimed tier by code still shows what it
    // holds.
    setActiveGift(tier);
    claim(tier);
}

void VipGiftManager::claim(int tier) {
    if (auto* sound = SoundManager::Instance()) sound->playAudio("ButtonClick");
    try {
        context_.claims.claimVipTier(tier);
    } catch (const GameError&) {
        // Not claimable: the buttons show so already.
    }
    // Reached after a refusal as well, so both sets of buttons are read again from the player's
    // states.
    setUI();
}

}  // namespace game
