/*
 * Turns the events of the hero's clips into changes of the shared flags, the hit boxes and the
 * hero's freedom to move. Once onStart has subscribed HandleEvent to the skeleton, the running
 * clip sets the timing: it opens and closes boxes along the way, and "done" frees the hero and
 * picks what follows. Held buttons are continued by calling back into Hero, which uses the same
 * flags.
 */
#include "game/battle/hero/HeroAnimationsControl.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hero/Hero.h"
#include "game/battle/scenery/BattleImpacts.h"

namespace game {

void HeroAnimationsControl::setShown(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void HeroAnimationsControl::onStart() {
    if (state) listen(state->events(), [this](const std::string& name) { HandleEvent(name); });
}

void HeroAnimationsControl::playAnimation(const std::string& isName, bool isLoop) {
    if (state) state->play(isName, isLoop);
}

bool HeroAnimationsControl::playing(const std::string& clip) const {
    return state && state->state().clip() && state->state().clip()->name == clip;
}

// The hero's feet meet the ground at the end of a jump: dust rises there.
void HeroAnimationsControl::landed() {
    if (hero && _gameManager && _gameManager->impacts)
        _gameManager->impacts->dust({hero->transform().worldPosition().x, 0}, 0);
}

void HeroAnimationsControl::upgrade(const std::string& lv) {
    if (state) state->setSkin("lv" + lv);
}

void HeroAnimationsControl::HandleEvent(const std::string& name) {
    if (name == eventDone) {
        // Tested before anything below can put another clip on the rig, or the landing would go
        // unnoticed.
        if (playing(jump)) landed();
        // Both flags are raised before the hero is called below, because actions and movement wait
        // for them.
        Hero::flags().heroCanAttack = true;
        Hero::flags().animationDone = true;
        // The landing box only hurts on the way down; the next jump opens it again.
        setShown(boxLand, false);
        // With the button held, arrow 1 or -1 resumes the walk; arrow 0, a released button or a
        // missing hero falls back to idle.
        if (Hero::flags().btnMoveClick && hero && hero->arrow == 1) {
            hero->moveRight();
        } else if (Hero::flags().btnMoveClick && hero && hero->arrow == -1) {
            hero->moveLeft();
        } else {
            playAnimation(idle, true);
        }
        if (hero && hero->is_AURA_up) setShown(hero->auraEffect, true);
        // Held actions come after the walk or idle is chosen, so they can replace it; the jump is
        // asked for before the attack.
        if (hero && Hero::flags().jumpLoop) hero->jump();
        if (hero && Hero::flags().is_loopCombo) hero->attack();
    } else if (name == eventStart) {
        // Unlike "done", this also clears `jumping`, gives movement back and silences the run
        // loop, and it starts no follow-up action.
        Hero::flags().animationDone = true;
        Hero::flags().jumping = false;
        Hero::flags().heroCanAttack = true;
        setShown(boxLand, false);
        if (hero) {
            hero->canMove = true;
            if (hero->_audioGame.run) hero->_audioGame.run->stop();
        }
    } else if (name == eventBoxEnable) {
        setShown(boxFake, true);
    } else if (name == eventBoxDisable) {
        setShown(boxFake, false);
        // The art turns once the blow's box is closed, taking up a direction pressed during the
        // swing.
        if (hero) hero->setRotationHero();
    } else if (name == eventRotationStart) {
        setShown(boxRotation, true);
    } else if (name == eventRotationEnd) {
        Hero::flags().is_longRotation = false;
        setShown(boxRotation, false);
    } else if (name == eventBoxLand) {
        setShown(boxLand, true);
        if (_gameManager) _gameManager->playCamAnimation(0, "cameraVibrate2");
    } else if (name == eventCanMove) {
        if (hero) hero->canMove = true;
    } else if (name == eventCantMove) {
        if (hero) hero->canMove = false;
    }
}

}  // namespace game
