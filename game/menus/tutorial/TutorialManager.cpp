/*
 * Runs one tutorial sequence per menu visit. `start` picks a type, resolves the scene object of
 * each enabled step and shows the first playable one; from then on each button press calls
 * `nextStep` until no step is left, or `skip` cuts it short. Both endings store the sequence as
 * done and go through `end`. `currentSteps_` is the shared sign that a sequence is playing: it is
 * null before the choice and after the end, and the public entry points return early on it.
 */
#include "game/menus/tutorial/TutorialManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VisibleRect.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/battle/GameSave.h"
#include "game/menus/gifts/DailyGiftManager.h"
#include "game/menus/shell/UIController.h"
#include "game/menus/tutorial/TutorialFinger.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/TutorialData.h"

namespace game::menus {

// Status 1 means done. A SKILL record that is still waiting does not block those after it: at
// level 1 the next unfinished record is returned instead.
TutorialManager::Type TutorialManager::setType() const {
    for (const auto& record : context_.records.tutorials) {
        if (record.status == 1) continue;
        // The skill sequence waits until the hero has skills worth buying.
        if (record.type == Type::SKILL && context_.player.level <= 1) continue;
        return record.type;
    }
    return Type::NONE;
}

// The default branch also catches NONE, so the caller must rule that out first, as `start` does.
std::vector<TutorialStep>& TutorialManager::stepsOf(Type type) {
    switch (type) {
        case Type::START:
            return starterSteps;
        case Type::UPGRADE:
            return upgradeSteps;
        case Type::SKILL:
            return skillSteps;
        case Type::ACESSORIES:
            return accessoriSteps;
        case Type::SHOP_EVENT:
            return shopSteps;
        default:
            return missionVidGiftSteps;
    }
}

void TutorialManager::onStart() {
    // Per-frame updates stay off until `doStep` has a finger to place.
    setUpdating(false);
    startRoutine(start());
}

engine::Routine TutorialManager::start() {
    // A sequence left unfinished on an earlier visit holds nothing back now.
    context_.isTutorialing = false;
    if (context_.battle.isNextGame) co_return;
    // Chosen once the name entry has closed: until then nothing may cover it.
    if (context_.player.name.empty())
        co_await waitUntil([this] {
            // Both conditions are needed: the name may be stored while the entry panel is still on
            // screen. Without an `enterName` reference the name alone decides.
            return !context_.player.name.empty() && (!enterName || !enterName->activeInHierarchy());
        });
    currentType_ = setType();
    if (currentType_ == Type::NONE) co_return;
    // Set after `currentType_`, because `currentType()` reports the type as soon as this pointer
    // is non-null, and `resolve` uses the type in its log.
    currentSteps_ = &stepsOf(currentType_);
    resolve(*currentSteps_);
    _currStepIndex = playableFrom(0);
    context_.analytics.TutorialBegin(typeName(currentType_));
    context_.isTutorialing = true;
    if (_currStepIndex < static_cast<int>(currentSteps_->size()))
        doStep();
    else
        nextStep();  // nothing of it can be shown: it ends as finished
}

engine::GameObject* TutorialManager::selectedDay() const {
    if (!_dailyGiftManager || _dailyGiftManager->items.empty()) return nullptr;
    // A negative day turns into a huge index here and is refused by the bounds check below.
    const auto day = static_cast<size_t>(_dailyGiftManager->selectedDay);
    if (day >= _dailyGiftManager->items.size()) return nullptr;
    return &_dailyGiftManager->items[day].background->gameObject();
}

void TutorialManager::resolve(std::vector<Step>& steps) const {
    for (size_t i = 0; i < steps.size(); ++i) {
        Step& step = steps[i];
        step.tutPanel = tutPanel;
        if (!step._isEnable) continue;
        step.SetHigtLightObj(step.calendarDay ? selectedDay()
                                              : gameObject().scene().find(step.higtLightPath));
        // The error is only logged; `playableFrom` then passes over the step, so a missing button
        // cannot leave the player waiting for a press.
        if (!step.button)
            engine::Log::error("menu tutorial " + typeName(currentType_) + " step " + std::to_string(i) +
                               ": no button at " + (step.calendarDay ? "the calendar" : step.higtLightPath));
    }
}

// With four steps and step 1 disabled, asking from 1 gives 2. A start beyond the end comes back
// unchanged, so callers test for at least the size, not equality.
int TutorialManager::playableFrom(int from) const {
    const auto& steps = *currentSteps_;
    int i = from;
    while (i < static_cast<int>(steps.size()) &&
           !(steps[static_cast<size_t>(i)]._isEnable && steps[static_cast<size_t>(i)].button))
        ++i;
    return i;
}

void TutorialManager::doStep() {
    canvasTutorial->setActive(true);
    Step& step = (*currentSteps_)[static_cast<size_t>(_currStepIndex)];
    // The calendar selects its day when it opens, which is after the
    // sequence started.
    if (step.calendarDay)
        if (auto* day = selectedDay()) step.SetHigtLightObj(day);
    message->text = step.content;
    messageBox->transform().scale = {step.scale.x, step.scale.y, 1};
    messageBox->getComponent<engine::RectTransform>()->anchoredPosition = step.messagePos;
    step.doHightLight([this] { nextStep(); });
    // Restarts the tapping at its rest point, and the finger is placed at once so it does not show
    // at the previous step's spot until the next update.
    fingerTime_ = 0;
    placeFinger();
    setUpdating(true);
}

// The current step is disabled before the next is shown, so two buttons are not lifted together.
// The index may already be past the end when `start` found nothing playable, hence the check
// before disabling.
void TutorialManager::nextStep() {
    if (!currentSteps_) return;
    auto& steps = *currentSteps_;
    if (_currStepIndex < static_cast<int>(steps.size())) steps[static_cast<size_t>(_currStepIndex)].disable();
    _currStepIndex = playableFrom(_currStepIndex + 1);
    if (_currStepIndex < static_cast<int>(steps.size())) {
        doStep();
        return;
    }
    const Type type = currentType_;
    canvasTutorial->setActive(false);
    context_.analytics.TutorialComplete(typeName(type));
    context_.records.setTutorial(type, 1);
    end();
}

// Ends like a finished sequence and stores the same status 1, but reports a skip with the step
// index reached in place of a completion.
void TutorialManager::skip() {
    if (!currentSteps_) return;
    const Type type = currentType_;
    context_.analytics.TutorialSkip(typeName(type), _currStepIndex);
    context_.records.setTutorial(type, 1);
    auto& steps = *currentSteps_;
    if (_currStepIndex < static_cast<int>(steps.size())) steps[static_cast<size_t>(_currStepIndex)].disable();
    canvasTutorial->setActive(false);
    end();
}

void TutorialManager::end() {
    const Type type = currentType_;
    // Cleared before the shell is called, so by then `currentType()` says NONE and a late
    // `nextStep` or `skip` does nothing.
    currentSteps_ = nullptr;
    context_.isTutorialing = false;
    setUpdating(false);
    if (!shell) return;
    // The type was copied above, and the starter pack is requested before the rate check.
    if (type == Type::ACESSORIES && context_.player.totalIAPPurchared <= 0) shell->showStarterPackAfterTut();
    shell->checkRate();
}

void TutorialManager::onUpdate(float dt) {
    if (!currentSteps_) return;  // ended by a press earlier in this frame
    fingerTime_ += dt;
    placeFinger();
}

// Needs a playing sequence and a valid step index, since `currentStep` checks neither.
void TutorialManager::placeFinger() {
    const Step& step = currentStep();
    const auto target = engine::visibleRect(*step.higtLightObj);
    // Hidden when the target has no visible rect or is inactive; the return below also keeps an
    // empty `target` from being read.
    finger->setActive(target.has_value() && step.higtLightObj->activeInHierarchy());
    if (!finger->activeSelf()) return;
    // The finger taps toward the button: it moves up to 14 px back and forth.
    const float bob = 7 * (1 - std::cos(fingerTime_ * 6));
    // y grows downwards, so an offset of 0 or more puts the hand below. With the centre at y 400,
    // an offset of 30 moves the tip between 430 and 444, and -30 between 370 and 356.
    const bool fromBelow = step.fingerPos.y >= 0;
    const engine::Vec2 tip = target->center() + step.fingerPos + engine::Vec2{0, fromBelow ? bob : -bob};
    TutorialFinger::pointAt(*finger, tip, fromBelow);
}

}  // namespace game::menus
