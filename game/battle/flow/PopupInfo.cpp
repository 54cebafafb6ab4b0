/*
 * Fills and drives an info panel over a running battle: a text of the hero's damage terms, rows
 * for the enemies in play, rows of music clips, volume sliders and fields that choose a map and
 * level. onShow rebuilds the text and the enemy rows before the root object becomes visible, so
 * they are a snapshot of that moment. The tab handlers share showGroup, which leaves one group
 * visible. The battle is reached through GameManager::Instance and tested for null before use,
 * while resume hides the panel and lets time run again.
 */
#include "game/battle/flow/PopupInfo.h"

#include <optional>
#include <set>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/enemies/Enemies.h"
#include "game/battle/flow/EnemyInfo.h"
#include "game/battle/flow/GameManager.h"
#include "game/data/Prefs.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillData.h"
#include "game/sound/VolumeSettings.h"

namespace game {
namespace {

// Reads a field as a non-negative number. A missing field, an empty text, a sign, a space or a
// decimal point gives nullopt; "007" gives 7.
std::optional<int> number(const engine::InputField* field) {
    if (!field) return std::nullopt;
    const std::string& text = field->text();
    // At most nine digits pass, so the largest value is 999999999, which fits a 32-bit int and
    // keeps std::stoi from throwing.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
        return std::nullopt;
    return std::stoi(text);
}

// Calls setActive only when the state really changes; a null object is ignored.
void show(engine::GameObject* object, bool visible) {
    if (object && object->activeSelf() != visible) object->setActive(visible);
}

}  // namespace

void PopupInfo::onDestroy() {
    // A newer panel may already have registered itself in onCreate, and its pointer must survive
    // this one's end.
    if (ins == this) ins = nullptr;
}

// Works from the stored player and skill data, not from the Hero in the scene, so a running AURA
// boost does not show in these numbers.
std::string PopupInfo::heroInfo() {
    const DataHolder& data = *DataHolder::Instance();
    const PlayerData& player = *data.playerData;
    const SkillData& skills = *data.skillData;
    const int base = data.playerDefine->getATK(player.level);
    const int effect = skills.getEffectASkill("ADD-ATK");
    // effect is a percentage: base 200 with effect 15 gives 30. Dividing by 100.f matters, since
    // integer division would turn effects below 100 into 0.
    const float skill = static_cast<float>(effect) / 100.f * static_cast<float>(base);
    std::ostringstream out;
    out << "Hero lv: " << player.level + 1 << "\n";
    out << "1.Damage Base = " << base << "\n";
    out << "2.Damage Item = " << player.getDamageBonus() << "\n";
    out << "3.Damage Skill Upgrade = (1+2) * " << effect << "% = " << skill << "\n";
    out << "4.Damage Normal Att =" << skills.getDamageAskill("NORMAL-ATK") << "\n";
    // One line for the third skill: the last learned of the three wins.
    std::string third;
    const std::pair<const char*, const char*> thirdSkills[] = {{"FAST-PUNCH", "5.Damage fast punch = "},
                                                               {"FAST-SHOOT", "5.Damage fast shoot = "},
                                                               {"SOLRAY", "5.Damage solray = "}};
    for (const auto& [code, label] : thirdSkills)
        if (skills.isLearedSkill(code)) third = label + std::to_string(skills.getDamageAskill(code));
    if (!third.empty()) out << third << "\n";
    out << "6.Damage novaorb = " << skills.getDamageAskill("NOVAORB") << "\n";
    // This is the sum of player.atk and the skill's damage from which Hero::readHeroData also gets
    // its normal attack.
    out << "example normal att = 1+2+3+4 = " << player.atk + skills.getDamageAskill("NORMAL-ATK") << "\n";
    out << "Defense = " << player.def << "\n";
    out << "HP = " << player.hp;
    return out.str();
}

void PopupInfo::onShow() {
    if (heroTxt) heroTxt->text = heroInfo();
    listEnemies();
    show(parrent, true);
}

// Old rows go first, so without a running battle the list ends up empty instead of keeping stale
// enemies.
void PopupInfo::listEnemies() {
    if (!parrentTf) return;
    for (auto* row : parrentTf->children()) row->destroy();
    const auto* battle = GameManager::Instance;
    if (!battle || !makeEnemyRow) return;
    std::set<std::pair<std::string, int>> listed;
    for (const auto* enemy : battle->enemiesPlaying) {
        // Enemies with the same code and level share one row, which shows the values of the first
        // one met. Three of one code at level 2 and one at level 3 give two rows.
        if (!enemy || !listed.insert({enemy->code, enemy->level}).second) continue;
        makeEnemyRow(*parrentTf).onShow(enemy->code, enemy->level, enemy->damage, enemy->defend, enemy->HP);
    }
}

// Compares pointers, so the group passed in is shown and the others are hidden, whichever tab was
// open before.
void PopupInfo::showGroup(engine::GameObject* group) {
    for (auto* g : {groupHero, groupEnemies, groupBgMusic, groupBossMusic, groupAllEnemies, groupLevel})
        show(g, g == group);
}

void PopupInfo::btnHeroTab() {
    showGroup(groupHero);
}
void PopupInfo::btnEnemiesTab() {
    showGroup(groupEnemies);
}
void PopupInfo::btnBgMusic() {
    showGroup(groupBgMusic);
}
void PopupInfo::btnBossMusic() {
    showGroup(groupBossMusic);
}
void PopupInfo::btnAllEnemies() {
    showGroup(groupAllEnemies);
}
void PopupInfo::btnLevel() {
    showGroup(groupLevel);
}

// Only adds rows and never clears them, so a second call would list the clips twice. The clip
// list, the container and makeMusicRow must be set beforehand.
void PopupInfo::initBgMusic() {
    if (!bgMusicContainer || !makeMusicRow) return;
    for (const auto& [name, clip] : bgMusicClips) makeMusicRow(*bgMusicContainer, name, clip, false);
}

void PopupInfo::initBossMusic() {
    if (!bossMusicContainer || !makeMusicRow) return;
    for (const auto& [name, clip] : bossMusicClips) makeMusicRow(*bossMusicContainer, name, clip, true);
}

void PopupInfo::onMusicChange() {
    if (!musicSlider) return;
    VolumeSettings& volumes = VolumeSettings::current();
    // The level is stored first and then read back from the settings, so both sources below follow
    // what the settings hold.
    volumes.setMusic(musicSlider->value());
    if (auto* battle = GameManager::Instance; battle && battle->bgAudio)
        battle->bgAudio->setVolume(volumes.music());
    if (audioSource) audioSource->setVolume(volumes.music());
}

void PopupInfo::onSoundChange() {
    if (!soundSlider) return;
    // Only the setting changes here; the characters in the battle receive the new level in resume.
    VolumeSettings::current().setSound(soundSlider->value());
}

void PopupInfo::btnPlay() {
    const auto map = number(txtMap), level = number(txtLevel);
    // Each valid number is stored on its own, but the scene loads only when both are valid. Map
    // "5" with an empty level selects map 5, keeps the old level and ends in the notice.
    if (map) DataHolder::selection().selectedMap = *map;
    if (level) DataHolder::selection().selectedlevel = *level;
    if (!map || !level) {
        engine().time().setTimeScale(1);
        if (showNotification) showNotification(notNumberText);
        return;
    }
    if (auto* battle = GameManager::Instance) battle->loadScene("GamePlay");
}

void PopupInfo::resume() {
    show(parrent, false);
    engine().time().setTimeScale(1);
    if (auto* battle = GameManager::Instance) {
        if (battle->bgAudio) battle->bgAudio->setVolume(1);
        // Passes on a level that onSoundChange may have stored while the panel was open.
        battle->setVolumeCharacter(VolumeSettings::current().sound());
    }
}

void PopupInfo::setNumSkill() {
    // Text that is not a plain number leaves the stored value untouched.
    if (const auto value = number(txtNumSkill)) Prefs::store().setInt("numSkillSet", *value);
}

}  // namespace game
