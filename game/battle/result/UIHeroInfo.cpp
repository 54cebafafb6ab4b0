/*
 * Turns the hero's hit points, experience and hits into the texts and bars of the battle screen.
 * Callers push hit points and combo events in, while experience and level are read from the shared
 * player data on request. Widgets that are not set are skipped, but the stored percentages and
 * counts are still updated.
 */
#include "game/battle/result/UIHeroInfo.h"

#include <algorithm>
#include <string>

#include "engine/anim/FrameAnimator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {

namespace {
// The cast cuts off the fraction: 0.999 reads "99%", and 1 hit point of 200 reads "0%" though the
// hero is alive.
std::string percentText(float fraction) {
    return std::to_string(static_cast<int>(fraction * 100)) + "%";
}
}  // namespace

void UIHeroInfo::updateUIHP(int hp) {
    // Full hit points of 0 give an empty bar instead of a division by zero.
    HPPercent = HP > 0 ? static_cast<float>(hp) / static_cast<float>(HP) : 0.f;
    if (txtHP) txtHP->text = percentText(HPPercent);
    if (imgHP) imgHP->fillAmount = HPPercent;
}

void UIHeroInfo::updateUIEXP() {
    const auto* holder = DataHolder::Instance();
    if (!holder || !holder->playerData) return;
    const PlayerData& player = *holder->playerData;
    const int next = player.getNextLevelExp();
    // At the top level there is no next level: the bar stays full.
    EXPPercent = next > 0 ? static_cast<float>(player.exp) / static_cast<float>(next) : 1.f;
    if (txtEXP) txtEXP->text = percentText(EXPPercent);
    if (imgEXP) imgEXP->fillAmount = EXPPercent;
    // The stored level is shown one higher, so 0 reads as "1".
    if (txtLevel) txtLevel->text = std::to_string(player.level + 1);
}

void UIHeroInfo::comboCount() {
    count += 1;
    if (txtCombo) txtCombo->text = std::to_string(count) + " Hit!";
    if (_comboCount) _comboCount->play("count");
    comboMax = std::max(comboMax, count);
}

void UIHeroInfo::comborestart() {
    // comboMax is left alone, since it keeps the best run of the battle.
    count = 0;
}

}  // namespace game
