/*
 * Shows what a level-up changed and pays its bonus. onShow compares two stored levels, credits the
 * player, then opens the group and plays the sound; onClose hides the group after a delay. Each
 * call of onShow pays again, so it should run once per level-up.
 */
#include "game/menus/shell/LevelUpPopup.h"

#include <string>

#include "engine/anim/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "game/root/DataHolder.h"
#include "game/sound/VolumeSettings.h"

namespace game {
namespace {

void setLabel(engine::Text* label, int value) {
    if (label) label->text = std::to_string(value);
}

/// A stat row: the value after shows green only where the level raised it.
void setRow(engine::Text* before, engine::Text* after, int valueBefore, int valueAfter) {
    setLabel(before, valueBefore);
    setLabel(after, valueAfter);
    if (after)
        after->color = valueAfter > valueBefore ? LevelUpPopup::raisedColor : LevelUpPopup::unchangedColor;
}

}  // namespace

void LevelUpPopup::onShow(int before, int current) {
    const PlayerDefine& define = *DataHolder::Instance()->playerDefine;
    // Stored levels are shown one higher: stored 4 reads as 5.
    setRow(levelBefore, levelAfter, before + 1, current + 1);
    setRow(atkBefore, atkAfter, define.getATK(before), define.getATK(current));
    setRow(defBefore, defAfter, define.getDEF(before), define.getDEF(current));
    setRow(hpBefore, hpAfter, define.getHP(before), define.getHP(current));

    // Only the level reached pays, even after a jump: from stored 2 to 4 it gives 700 gold and 45
    // ruby.
    const int gold = bonusGold(current);
    const int ruby = bonusRuby(current);
    setLabel(goldBonus, gold);
    setLabel(rubyBonus, ruby);
    PlayerData& player = *DataHolder::Instance()->playerData;
    player.addGold(gold);
    player.addRuby(ruby);

    if (group) group->setActive(true);
    if (const float music = VolumeSettings::current().music(); music > 0 && audioSource) {
        audioSource->setVolume(music);
        audioSource->play();
    }
}

void LevelUpPopup::onClose() {
    // The animation is optional; the timer below hides the group either way.
    if (animator && animator->hasState("close")) animator->play("close");
    invoke(
        [this] {
            if (group) group->setActive(false);
        },
        0.3f);
}

}  // namespace game
