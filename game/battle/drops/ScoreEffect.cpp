/*
 * Shows damage numbers on a ring of displays. Both show methods take their display from next(),
 * which does the turning; with no displays they do nothing.
 */
#include "game/battle/drops/ScoreEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/battle/drops/FloatingNumber.h"

namespace game {

void ScoreEffect::onCreate() {
    std::vector<FloatingNumber*> found;
    for (engine::GameObject* child : gameObject().children())
        if (auto* display = child->getComponent<FloatingNumber>()) found.push_back(display);
    // A list set beforehand stays when no child carries a display.
    if (!found.empty()) txts = std::move(found);
}

FloatingNumber* ScoreEffect::next() {
    if (txts.empty()) return nullptr;
    // With displays A, B, C this call uses A and leaves B, C, A.
    FloatingNumber* used = txts.front();
    // The ring turns by one: the display just used waits longest for its next turn.
    std::rotate(txts.begin(), txts.begin() + 1, txts.end());
    txtSave = used;
    return used;
}

void ScoreEffect::showEffect(int num) {
    if (FloatingNumber* display = next()) display->show(num, FloatingNumber::white);
}

void ScoreEffect::showEffectOneHit(int num) {
    if (FloatingNumber* display = next()) display->show(num, FloatingNumber::red);
}

}  // namespace game
