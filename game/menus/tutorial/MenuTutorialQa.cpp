/*
 * Registers three console operations that drive the menu tutorial through its own buttons, so a
 * press takes the same path as the player's. The two pressing operations need a sequence to be
 * playing and throw a GameError otherwise, while the query answers "NONE". Each ends by printing
 * the state.
 */
#include "game/menus/tutorial/MenuTutorialQa.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/GameError.h"
#include "game/menus/tutorial/TutorialManager.h"

namespace game {
namespace {

using Args = QaRegistry::Args;
using menus::TutorialManager;

/// The playing sequence's component; refuses when none plays.
TutorialManager& playing() {
    auto* tutorial = TutorialManager::Instance();
    if (!tutorial || tutorial->currentType() == TutorialManager::Type::NONE) throw GameError("NO_TUTORIAL");
    return *tutorial;
}

std::string state() {
    auto* tutorial = TutorialManager::Instance();
    if (!tutorial || tutorial->currentType() == TutorialManager::Type::NONE) return "NONE";
    return TutorialManager::typeName(tutorial->currentType()) + " " +
           std::to_string(tutorial->currentStepIndex());
}

/// Presses `button` as the player would; a hidden one refuses.
std::string press(engine::Button* button) {
    if (!button || !button->press()) throw GameError("NOT_PRESSABLE");
    // Read after the press, so it describes the step the press led to, or "NONE" once the sequence
    // has ended.
    return state();
}

}  // namespace

void registerMenuTutorialQa(QaRegistry& qa) {
    qa.add("TutorialManager.nextStep", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        return press(playing().currentStep().button);
    });
    qa.add("TutorialManager.skip", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        // The path starts at the tutorial layer; a missing node gives null, which `press` refuses
        // with NOT_PRESSABLE.
        auto* skip = playing().canvasTutorial->find("Guide/Message/Skip");
        return press(skip ? skip->getComponent<engine::Button>() : nullptr);
    });
    qa.add("TutorialManager.current", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        return state();
    });
}

}  // namespace game
