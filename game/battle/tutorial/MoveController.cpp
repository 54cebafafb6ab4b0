/*
 * Turns presses on one half of the move control into walking orders for the battle's GameManager
 * and keeps the knob under the pointer. A press takes its direction from isButtonLeft, and a drag
 * moves only the knob without changing that direction. Lifting the pointer and ending a drag both
 * go through release, which idles the hero and centres the knob.
 */
#include "game/battle/tutorial/MoveController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/GameManager.h"
#include "game/data/SessionValue.h"

namespace game {

MoveControlState& MoveController::shared() {
    return SessionValue<MoveControlState>::get();
}

namespace {
engine::RectTransform* rectOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void MoveController::onStart() {
    auto* rect = rectOf(&gameObject());
    if (isObjPardding && rect) {
        // Bottom-left corner of the screen, whatever its shape.
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->pivot = {0, 1};
        // Anchor y 1 is the bottom edge, so y grows downwards and the minus lifts the control by
        // its margin.
        rect->anchoredPosition = {marginLeft, -marginBottom};
    }
    if (auto* knob = rectOf(circleSprite)) shared().posBefore = knob->anchoredPosition;
}

void MoveController::press() {
    GameManager* gm = _gameManager ? _gameManager : GameManager::Instance;
    // Recorded before the manager is looked at, so the shared state follows the press even without
    // a battle.
    shared().isBtnLeftClick = isButtonLeft;
    if (!gm) return;
    if (isButtonLeft) {
        gm->moveLeft();
    } else {
        gm->moveRight();
    }
}

void MoveController::release() {
    if (GameManager* gm = _gameManager ? _gameManager : GameManager::Instance) gm->idle();
    onUp();
}

void MoveController::onUp() {
    if (auto* knob = rectOf(circleSprite)) knob->anchoredPosition = {0, 0};
}

void MoveController::followPointer(engine::Vec2 pointer) {
    auto* knob = rectOf(circleSprite);
    auto* rect = rectOf(&gameObject());
    if (!knob || !rect) return;
    const engine::UiRect area = rect->rect();
    const float centre = area.x + area.w * 0.5f;
    const float travel = btnCircleDistance * area.w;
    // With area.x 24 and width 200 the centre is 124 and the travel 100, so a pointer at x 300
    // gives 176, held to 100.
    knob->anchoredPosition = {std::clamp(pointer.x - centre, -travel, travel), 0};
}

void MoveController::pointerDown(const engine::PointerEvent& e) {
    press();
    followPointer(e.position);
}

void MoveController::drag(const engine::PointerEvent& e) {
    followPointer(e.position);
}

void MoveController::pointerUp(const engine::PointerEvent& /*e*/, bool /*click*/) {
    release();
}

void MoveController::endDrag(const engine::PointerEvent& /*e*/) {
    release();
}

}  // namespace game
