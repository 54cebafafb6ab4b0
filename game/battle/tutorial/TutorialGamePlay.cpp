/*
 * Steps through the control explanations and then starts the countdown once the player confirms.
 * `count` drives it all: tutorial() uses it to pick the text, the animation and the canvases to
 * lift, and touchToContinue() advances it. Past the last step, tutorial() turns to skip(), whose
 * question leads to ready().
 */
#include "game/battle/tutorial/TutorialGamePlay.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/result/Timer.h"

namespace game {

const std::array<const char*, 8> TutorialGamePlay::texts = {
    "Firstly  I will guide you how to fight agaiast.",
    "You can use it to move, just drag left or right.",
    "The attack button to hit the enemy.",
    "The jump button to attack the enemy on air.",
    "These skills buttons with powerful attacks.",
    "You can summon the dragon to support.",
    "The special skill, It make you increase: 30% attack, 30% defense within 15 minutes.",
    "Let's go ahead to defeat all enemy.",
};

namespace {
// Indexed by `count` alongside `texts`, so both need one entry per step in the same order.
constexpr const char* states[] = {"tutorialGP", "ttgp1", "ttgp2", "ttgp3",
                                  "ttgp4",      "ttgp5", "ttgp6", "ttgp7"};
}  // namespace

void TutorialGamePlay::onStart() {
    if (handGamePlay) handGamePlay->setActive(false);
    tutorial();
}

void TutorialGamePlay::raise(std::initializer_list<engine::Canvas*> canvases, int order) {
    for (auto* canvas : canvases) {
        // Controls the scene left unset are passed over, so a step still works with some of them
        // absent.
        if (!canvas) continue;
        canvas->overrideSorting = true;
        canvas->setSorting(canvas->sortingLayer(), order);
    }
}

void TutorialGamePlay::tutorial() {
    // Keeps `count` inside both arrays: the tap that makes it 8 asks the question, and further
    // taps ask it again.
    if (count >= static_cast<int>(texts.size())) {
        skip();
        return;
    }
    if (txtContent) txtContent->text = texts[static_cast<size_t>(count)];
    if (_animator && _animator->hasState(states[count])) _animator->play(states[count]);
    // Each step lifts the controls it explains above the overlay and puts
    // the previous step's controls back.
    switch (count) {
        case 1:
            raise({joystick}, 10);
            break;
        case 2:
            // The lowering half relies on steps running in order, since it resets only what the
            // step just before had raised.
            raise({btnAtt}, 10), raise({joystick}, 0);
            break;
        case 3:
            raise({btnJump}, 10), raise({btnAtt}, 0);
            break;
        case 4:
            raise({btnSkill1, btnSkill2, btnSkill3}, 10), raise({btnJump}, 0);
            break;
        case 5:
            raise({btnDragon}, 10), raise({btnSkill1, btnSkill2, btnSkill3}, 0);
            break;
        case 6:
            raise({AURA}, 10), raise({btnDragon}, 0);
            break;
        case 7:
            // The last step points at no control, so it only lowers the one from step 6.
            raise({AURA}, 0);
            break;
        default:
            break;
    }
}

void TutorialGamePlay::touchToContinue() {
    count += 1;
    tutorial();
}

void TutorialGamePlay::skip() {
    // `ask` must be set by now, as calling an empty std::function throws. The action holds `this`,
    // so the component has to outlive the question.
    ask("Are you ready?", [this] { ready(); });
}

void TutorialGamePlay::ready() {
    (overlay ? overlay : &gameObject())->setActive(false);
    if (handGamePlay) handGamePlay->setActive(true);
    // The countdown begins only here, so time spent reading the steps costs the player nothing.
    if (Timer* timer = Timer::Instance()) timer->startTimeCountDown(Timer::MAX_TIME);
}

}  // namespace game
