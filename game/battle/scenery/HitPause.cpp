#include "game/battle/scenery/HitPause.h"

#include "engine/core/Engine.h"

namespace game {

void HitPause::finishingBlow() {
    const float scale = engine().time().timeScale();
    if (holding_ || scale <= 0) return;
    startRoutine(hold(scale));
}

engine::Routine HitPause::hold(float scaleBefore) {
    holding_ = true;
    engine().time().setTimeScale(heldScale);
    for (int i = 0; i < frames; ++i) co_await nextFrame();
    // The pause popup or the victory's slow motion may have set the scale
    // meanwhile: theirs stands.
    if (engine().time().timeScale() == heldScale) engine().time().setTimeScale(scaleBefore);
    holding_ = false;
}

}  // namespace game
