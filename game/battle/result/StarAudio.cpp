/*
 * Picks the clip for a star of the result animation, and at the animation's end unlocks the
 * result's buttons and starts its follow-ups.
 */
#include "game/battle/result/StarAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/battle/EffectSounds.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/result/GameResult.h"

namespace game {

void StarAudio::playAudio(int num) {
    if (!_audio) return;
    if (num == 1) _audio->setClip(star1);
    if (num == 2) _audio->setClip(star2);
    if (num == 3) _audio->setClip(star3);
    effectSounds().play(_audio);
}

void StarAudio::activeClick() {
    // A result set on the component wins over the global one; with neither, the end of the
    // animation does nothing.
    GameResult* r = result ? result : GameResult::Instance();
    if (!r) return;
    r->can_click = true;
    r->checklevelUp();
    if (GameSave::getPrefsInt("gameResultTutorial") == 0 && scene().name() != "MainMenu") r->showTutorial();
}

}  // namespace game
