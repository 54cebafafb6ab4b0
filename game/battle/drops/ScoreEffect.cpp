#include "game/battle/drops/ScoreEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/effects/NumberRise.h"
#include "game/effects/Set_number_show.h"

namespace game {

void ScoreEffect::onCreate() {
    std::vector<NumberRise*> found;
    found.reserve(gameObject().children().size());  // one allocation per copy, not one per growth
    for (engine::GameObject* child : gameObject().children())
        if (auto* display = child->getComponent<NumberRise>()) found.push_back(display);
    if (!found.empty()) txts = std::move(found);
}

NumberRise* ScoreEffect::next() {
    if (txts.empty()) return nullptr;
    NumberRise* used = txts.front();
    // The ring turns by one: the display just used waits longest for its next turn.
    std::rotate(txts.begin(), txts.begin() + 1, txts.end());
    txtSave = used;
    return used;
}

void ScoreEffect::showEffect(int num) {
    if (NumberRise* display = next()) display->show(num, &Set_number_show::set_num);
}

void ScoreEffect::showEffectOneHit(int num) {
    if (NumberRise* display = next()) display->show(num, &Set_number_show::set_numRed);
}

}  // namespace game
