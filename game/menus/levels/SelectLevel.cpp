/*
 * Moves the player between the map's pages and difficulties and notes the level picked, using the
 * records of levels already played to decide what is open. Opening restores the stored page and
 * difficulty; later page turns go through setActiveMap and difficulty changes through setDifficul.
 * Both depend on curLevelStack, because the page fixes the chapter whose records are consulted.
 * The player's choice is kept in the MenuSelection given to the constructor, not in the screen.
 */
#include "game/menus/levels/SelectLevel.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GameSave.h"
#include "game/data/GameError.h"
#include "game/data/MenuSelection.h"
#include "game/menus/levels/NotifierSelecmap.h"
#include "game/player/HighScore.h"
#include "game/root/DataHolder.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

// Tolerates an unset reference and skips setActive when the state already matches.
void show(engine::GameObject* object, bool visible) {
    if (object && object->activeSelf() != visible) object->setActive(visible);
}

}  // namespace

bool SelectLevel::hasRecord(const std::string& levelName, int difficult) const {
    return records_.getRecord(levelName, difficult).has_value();
}

void SelectLevel::onEnable() {
    selection_.watchedVideoAddStat = false;
    // The records may have changed in a battle since the map was last shown.
    for (auto& chapter : chapters) chapter.setUI();
    if (save_.isNextGame) return;  // the main menu positions the map itself
    // Stored values out of range (an older or damaged store) are pulled back in.
    curLevelStack = std::clamp(GameSave::getPrefsInt(lastStackKey), 0, pageCount - 1);
    // The page must be restored first, since unlocking is tested against its chapter: with page 2
    // stored, Hard needs a record of 2-20 on Normal.
    setDifficul(std::clamp(GameSave::getPrefsInt(lastDifficultKey), 0, difficultyCount - 1));
    setActiveMap();
}

bool SelectLevel::difficultyUnlocked(int value) const {
    if (value == 0) return true;
    if (value < 0 || value >= difficultyCount) return false;
    return hasRecord(std::to_string(chapterNumber()) + "-20", value - 1);
}

void SelectLevel::select(int value) {
    selection_.difficult = value;
    for (auto& chapter : chapters) chapter.setUI();
    setDifficulIcon();
}

void SelectLevel::setDifficul(int value) {
    if (difficultyUnlocked(value)) {
        select(value);
    } else {
        if (auto* sound = SoundManager::Instance()) sound->playAudio("ButtonClick");
        if (notiferPanel) {
            notiferPanel->init(value == 1 ? needEasyText : needNormalText);
            notiferPanel->gameObject().setActive(true);
        }
    }
    GameSave::setPrefsInt(lastDifficultKey, selection_.difficult);
}

void SelectLevel::setActiveMap() {
    for (auto* page : levelsStack) show(page, false);
    GameSave::setPrefsInt(lastStackKey, curLevelStack);
    if (curLevelStack < static_cast<int>(levelsStack.size())) show(levelsStack[curLevelStack], true);
    // Pages 0 and 1 give index 0, pages 2 and 3 give index 1. An index without an entry leaves the
    // title or background as it was.
    const size_t chapter = static_cast<size_t>(curLevelStack / 2);
    if (titleTxt && chapter < titles.size()) titleTxt->text = titles[chapter];
    if (bgChapterImg && chapter < chapterSprites.size()) bgChapterImg->sprite = chapterSprites[chapter];
    setBtn();
    const int c = chapterNumber();
    // A difficulty carried over from another chapter may not be open here: on page 2 with Normal
    // chosen, 2-1 needs a record on Easy. The fallback cannot loop, as setDifficul does not show a
    // page and difficulty 0 is always unlocked.
    if (selection_.difficult > 0 && !hasRecord(std::to_string(c) + "-1", selection_.difficult - 1))
        setDifficul(0);
}

void SelectLevel::nextMap() {
    curLevelStack = (curLevelStack + 1) % pageCount;
    setActiveMap();
}

void SelectLevel::prevMap() {
    // Adding pageCount keeps the dividend from going negative, since -1 % 4 is -1 in C++; from
    // page 0 this gives 3 % 4 = 3.
    curLevelStack = (curLevelStack + pageCount - 1) % pageCount;
    setActiveMap();
}

void SelectLevel::setBtn() {
    show(nextBtn, curLevelStack != pageCount - 1);
    show(backBtn, curLevelStack != 0);
}

void SelectLevel::setDifficulIcon() {
    for (size_t i = 0; i < difficultIcons.size(); ++i)
        if (difficultIcons[i])
            difficultIcons[i]->sprite = difficultSprites[static_cast<int>(i) == selection_.difficult ? 0 : 1];
    if (titleTxt && selection_.difficult >= 0 && selection_.difficult < difficultyCount)
        titleTxt->color = difficultColors[static_cast<size_t>(selection_.difficult)];
}

void SelectLevel::selectLevel(int level) {
    // Only the nodes a page shows: 0..19 of the chapter shown.
    if (level < 0 || level >= levelsPerChapter) throw GameError("NOT_EXIST");
    // The index runs through the whole chapter, not from the page's first node: on page 3, level
    // 12 becomes map 2, level 13.
    selection_.selectedMap = chapterNumber();
    selection_.selectedlevel = level + 1;
    if (!prePlay) return;
    // Re-enabling refills a sheet that is already open.
    prePlay->setActive(false);
    prePlay->setActive(true);
}

}  // namespace game
