/*
 * Runs configured lists of actions as a panel is enabled and disabled, and hides it by animation
 * or directly; both ways end in disablePanel.
 */
#include "game/menus/shell/PopupController.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"

namespace game {

void PopupController::onCreate() {
    if (animator) animator->registerEvent("disablePanel", [this] { disablePanel(); });
}

void PopupController::onEnable() {
    for (auto& event : onEnableEvents) event();
}

void PopupController::onDisable() {
    for (auto& event : onDisableEvents) event();
}

void PopupController::disable() {
    // An animator without "Hide" also takes the direct way, since no animation would call
    // disablePanel.
    if (animator && animator->hasState("Hide"))
        animator->play("Hide");
    else
        disablePanel();
}

void PopupController::disablePanel() {
    if (father) father->setActive(false);
}

}  // namespace game
