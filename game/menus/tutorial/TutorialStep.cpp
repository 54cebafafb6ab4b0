#include "game/menus/tutorial/TutorialStep.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace game {

void TutorialStep::SetHigtLightObj(engine::GameObject* obj) {
    higtLightObj = obj;
    button = obj ? obj->getComponent<engine::Button>() : nullptr;
}

void TutorialStep::doHightLight(std::function<void()> onBtnClick) {
    auto* canvas = higtLightObj->getComponent<engine::Canvas>();
    hadCanvas_ = canvas != nullptr;
    if (!canvas) canvas = &higtLightObj->addComponent<engine::Canvas>();
    oldOverride_ = canvas->overrideSorting;
    oldLayer_ = canvas->sortingLayer();
    oldOrder_ = canvas->sortingOrder();
    canvas->overrideSorting = true;
    canvas->setSorting(0, liftedOrder);
    lifted_ = true;
    if (tutPanel) tutPanel->setActive(true);
    pressed_ = button->onClick.add(std::move(onBtnClick));
    wasInteractable_ = button->interactable;
    button->interactable = true;
}

void TutorialStep::disable() {
    if (!lifted_) return;
    lifted_ = false;
    auto* canvas = higtLightObj->getComponent<engine::Canvas>();
    // A canvas the step added stays, following its parent's order again.
    canvas->overrideSorting = hadCanvas_ && oldOverride_;
    canvas->setSorting(oldLayer_, oldOrder_);
    if (tutPanel) tutPanel->setActive(false);
    pressed_.disconnect();
    // The press may have changed the button itself (a claimed gift turns
    // its button off); only a pressability the step lent is taken back.
    if (!wasInteractable_) button->interactable = false;
}

}  // namespace game
