#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/extras/DontDestroyBehaviour.h"
#include "game/menus/tutorial/TutorialContext.h"
#include "game/menus/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialManager.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DailyGiftManager;
class UIController;

namespace menus {

/// The menu tutorial, one per menu scene: on arrival it picks the first
/// sequence not done (one per visit, none when the menu opened to pick the
/// next level), waits for the name entry to close, then plays its steps.
/// Each step darkens the screen, lifts one real button above the darkening
/// and waits for that button's press; the skip button ends the sequence at
/// once. A sequence finished or skipped is stored as done and never returns.
class TutorialManager : public SingletonBehaviour<TutorialManager>, public game::TutorialManager {
  public:
    using Step = TutorialStep;

    TutorialManager(const TutorialContext& context) : context_(context) {}

    std::vector<Step> starterSteps, upgradeSteps, skillSteps, shopSteps, accessoriSteps, missionVidGiftSteps;

    // --- scene references (not owned), set by the builder ---
    engine::GameObject* canvasTutorial = nullptr;  // the tutorial layer
    engine::GameObject* tutPanel = nullptr;        // the dark panel
    engine::GameObject* messageBox = nullptr;
    engine::Text* message = nullptr;
    engine::GameObject* finger = nullptr;
    UIController* shell = nullptr;
    engine::GameObject* enterName = nullptr;
    DailyGiftManager* _dailyGiftManager = nullptr;

    /// The first sequence not done, in record order; SKILL only from stored
    /// level 2 on; NONE when every one is done.
    Type setType() const;
    /// Shows the current step.
    void doStep();
    /// The current step's button was pressed: the next step that can be
    /// played, or the end of the sequence.
    void nextStep();
    /// The skip button: the sequence ends now and counts as done.
    void skip();

    /// The sequence playing (NONE when none plays) and its step index.
    Type currentType() const { return currentSteps_ ? currentType_ : Type::NONE; }
    int currentStepIndex() const { return _currStepIndex; }
    /// The current step (only while a sequence plays).
    const Step& currentStep() const { return (*currentSteps_)[static_cast<size_t>(_currStepIndex)]; }

  protected:
    void onStart() override;
    /// Keeps the finger on the lifted object while its screen moves in.
    void onUpdate(float dt) override;

  private:
    engine::Routine start();
    std::vector<Step>& stepsOf(Type type);
    /// Finds every step's object; a step whose object is missing is passed over.
    void resolve(std::vector<Step>& steps) const;
    engine::GameObject* selectedDay() const;
    /// The first step at or after `from` that can be played, or the count.
    int playableFrom(int from) const;
    void placeFinger();
    /// After the last step or a skip: the starter pack after ACESSORIES for
    /// a player who never paid, then the rate prompt.
    void end();

    TutorialContext context_;
    Type currentType_ = Type::NONE;
    std::vector<Step>* currentSteps_ = nullptr;
    int _currStepIndex = 0;
    float fingerTime_ = 0;
};

}  // namespace menus
}  // namespace game
