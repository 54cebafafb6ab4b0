/*
 * Builds the calendar's day cells and keeps their look and the claim button in line with the
 * player's stored gift states. Init makes one cell per reward in the daily table; SetUI paints
 * each cell from its state and selects a day, and a tap moves the selection. A claim goes through
 * the shared claims object, which refuses by throwing, and a successful one repaints the claimed
 * cell. The detail view and claim button must be assigned before SetUI runs on a filled calendar,
 * because selecting a day uses both.
 */
#include "game/menus/gifts/DailyGiftManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/ReadableSizes.h"
#include "game/data/GameError.h"
#include "game/economy/GiftClaims.h"
#include "game/event/DailyGiftDefine.h"
#include "game/menus/shell/OutOfSlotItem.h"
#include "game/player/PlayerData.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;

constexpr float cellW = 104, cellH = 112, gap = 6, numberH = 28;
const Color lockedColor{34, 40, 62, 255}, openColor{96, 78, 30, 255}, claimedColor{30, 52, 40, 255};

void playClick() {
    if (auto* sound = SoundManager::Instance()) sound->playAudio("ButtonClick");
}

}  // namespace

// Each of the three looks sets the same four properties, so a cell can go from any look to any
// other with nothing left over.
void DailyGiftSlotItem::HightLight() {
    background->color = openColor;
    border->setActive(true);
    claimedMark->setActive(false);
    view.icon->color = Color{255, 255, 255, 255};
}

void DailyGiftSlotItem::Disable() {
    background->color = claimedColor;
    border->setActive(false);
    claimedMark->setActive(true);
    view.icon->color = Color{255, 255, 255, 204};
}

void DailyGiftSlotItem::Lock() {
    background->color = lockedColor;
    border->setActive(false);
    claimedMark->setActive(false);
    view.icon->color = Color{110, 110, 120, 110};  // not open yet: faint
}

void DailyGiftManager::Init(engine::GameObject& holder) {
    const auto& days = context_.claims.books().daily.items;
    for (size_t i = 0; i < days.size(); ++i) {
        // Seven days to a row: index 9 lands in column 2 of row 1, at x = 2 * 110 = 220 and y = 1
        // * 118 = 118.
        const float x = static_cast<float>(i % 7) * (cellW + gap),
                    y = static_cast<float>(i / 7) * (cellH + gap);
        auto& cell = ui::button(holder, "Day" + std::to_string(i), {x, y, cellW, cellH}, "", lockedColor);
        DailyGiftSlotItem slot;
        slot.Index = static_cast<int>(i);
        slot.item = days[i];
        slot.background = cell.image();
        auto& glow = ui::node(cell.gameObject(), "Border", {-4, -4, cellW + 8, cellH + 8})
                         .addComponent<engine::Image>();
        glow.sprite = claimableFrame();
        // The glow covers the whole cell and must not take the tap meant for the button below it;
        // the selection frame does the same.
        glow.raycastTarget = false;
        slot.border = &glow.gameObject();
        auto& frame = ui::node(cell.gameObject(), "Selected", {-6, -6, cellW + 12, cellH + 12})
                          .addComponent<engine::Image>();
        frame.sprite = engine::builtinSprite("panel");
        frame.color = Color{120, 200, 255, 90};
        frame.raycastTarget = false;
        slot.selected = &frame.gameObject();
        ui::label(cell.gameObject(), "DayNumber", {6, 2, cellW - 12, numberH}, "Day " + std::to_string(i + 1),
                  readable::minFontSize, engine::TextAnchor::MiddleLeft, Color{220, 224, 240, 255});
        slot.view = addRewardView(cell.gameObject(), "Item", {0, numberH, cellW, cellH - numberH}, false);
        slot.view.show(days[i]);
        // The claimed stamp lies across the faded picture.
        auto& mark =
            ui::label(cell.gameObject(), "Claimed", {0, numberH + 10, cellW, 40}, "DONE",
                      readable::minFontSize + 4, engine::TextAnchor::MiddleCenter, Color{120, 240, 150, 255});
        mark.bold = true;
        slot.claimedMark = &mark.gameObject();
        // The slot is copied into the list, so its pointers have to be set by now.
        items.push_back(slot);
        // Captures the index and not the slot's address, which would dangle when the growing list
        // moves its elements.
        cell.whenClicked([this, i] { OnClick(static_cast<int>(i)); });
    }
}

void DailyGiftManager::showState(DailyGiftSlotItem& slot) const {
    // State 0 is claimable, 1 is claimed and any other value is locked. A state list shorter than
    // the calendar makes at() throw.
    const int state = context_.claims.books().player.dailyGift.at(static_cast<size_t>(slot.Index));
    if (state == 0) {
        slot.HightLight();
    } else if (state == 1) {
        slot.Disable();
    } else {
        slot.Lock();
    }
}

void DailyGiftManager::SetUI() {
    for (auto& slot : items) showState(slot);
    selectedDay = context_.claims.books().player.getFirstLockGift();
    // Goes through OnClick so the marker, detail and button are set in one place; for a valid day
    // this also plays the click sound.
    OnClick(selectedDay);
}

void DailyGiftManager::OnClick(int day) {
    // A day outside the calendar is ignored before anything changes.
    if (day < 0 || static_cast<size_t>(day) >= items.size()) return;
    playClick();
    selectedDay = day;
    for (auto& slot : items) slot.selected->setActive(slot.Index == day);
    detail.show(items[static_cast<size_t>(day)].item);
    rewardBtn->interactable = context_.claims.books().player.dailyGift.at(static_cast<size_t>(day)) == 0;
}

void DailyGiftManager::Reward() {
    try {
        context_.claims.claimDailyGift(selectedDay);
    } catch (const GameError& e) {
        // The exception's text is the refusal code. The two codes handled here open the matching
        // popup if one is set; after any refusal the cell and button stay as they were.
        const std::string code = e.what();
        if (outOfSlot && code == "DAILY_RES") outOfSlot->init(OutOfSlotItem::TypeOut::DAILY_RES);
        if (outOfSlot && code == "DAILY_MAIN") outOfSlot->init(OutOfSlotItem::TypeOut::DAILY_MAIN);
        return;
    }
    showState(items[static_cast<size_t>(selectedDay)]);
    rewardBtn->interactable = false;
}

}  // namespace game
