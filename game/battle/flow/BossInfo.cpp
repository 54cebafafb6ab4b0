/*
 * Turns a boss's current hit points into a bar fill, so onSetup must store the full value before
 * updateUI divides by it; a full value of zero gives an empty bar.
 */
#include "game/battle/flow/BossInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void BossInfo::onSetup(const std::string& nameBoss, int HP, const engine::SpriteRef& avatar) {
    fullHp = HP;
    percent = 1;
    if (nameText) nameText->text = nameBoss;
    if (avatarImage) avatarImage->sprite = avatar;
    if (fill) fill->fillAmount = 1;
}

void BossInfo::updateUI(int HP) {
    percent = fullHp > 0 ? static_cast<float>(HP) / static_cast<float>(fullHp) : 0.0f;
    if (fill) fill->fillAmount = percent;
}

}  // namespace game
