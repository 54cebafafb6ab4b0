/*
 * Slides a row of package cards so that the chosen one is in view. Next and Back change _currID at
 * once, and Movecor then moves the holder frame by frame and updates the buttons on arrival.
 */
#include "game/menus/shop/PackagesController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/sound/SpecialSoundManager.h"

namespace game {

void PackagesController::onStart() {
    holder->anchoredPosition.x = targetX(_currID);
    refreshButtons();
}

void PackagesController::refreshButtons() {
    // The cast comes before the subtraction, so an empty list gives -1 and hides the button
    // instead of wrapping round.
    nextButton->setActive(_currID < static_cast<int>(packages.size()) - 1);
    backButton->setActive(_currID > 0);
}

void PackagesController::Next() {
    move(1);
}

void PackagesController::Back() {
    move(-1);
}

void PackagesController::move(int by) {
    sound_.playAudio("ButtonClick");
    const int last = std::max(0, static_cast<int>(packages.size()) - 1);
    _currID = std::clamp(_currID + by, 0, last);
    // Stops a slide still under way, so that two routines never pull the holder toward different
    // cards.
    if (moving_) stopRoutine(moving_);
    moving_ = startRoutine(Movecor());
}

engine::Routine PackagesController::Movecor() {
    const float target = targetX(_currID);
    while (holder->anchoredPosition.x != target) {
        const float gap = target - holder->anchoredPosition.x;
        // A gap of 120 is covered in steps of 50, 50 and 20, so the holder doesn't overshoot.
        holder->anchoredPosition.x += std::clamp(gap, -stepPerFrame, stepPerFrame);
        co_await nextFrame();
    }
    moving_ = 0;
    refreshButtons();
}

}  // namespace game
