/*
 * Fills the result popup from an outcome that is already paid and answers its buttons. show copies
 * the outcome, lists the loot, takes the victory or the defeat branch and then writes the texts.
 * can_click holds back Next, Home and the gift until the result has been presented; Rate and the
 * upgrade shortcuts do not wait for it. The same code serves the battle and the main menu: a null
 * _gameManager means the menu, where no continues are worked out and scenes are loaded directly.
 */
#include "game/battle/result/GameResult.h"

#include <algorithm>

#include "engine/anim/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/flow/GameManager.h"
#include "game/data/DatePassHelper.h"
#include "game/data/MenuSelection.h"
#include "game/player/HighScore.h"
#include "game/player/PlayerData.h"
#include "game/services/GameServices.h"
#include "game/services/LevelUpNotice.h"
#include "game/sound/EffectSounds.h"
#include "game/sound/VolumeSettings.h"
#include "game/tutorial/TutorialData.h"

namespace game {

namespace {

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void setText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

/// The result jingle plays at the music volume the source was given.
void playJingle(engine::AudioSource* source, const engine::ClipPtr& clip) {
    if (!source || !clip) return;
    source->setClip(clip);
    source->play();
}

}  // namespace

// While this holds, the upgrade shortcuts stay hidden and Rate takes the place of Next on a win.
bool GameResult::menuTutorialPending() const {
    return context_.tutorial.hasTutorial(context_.player.level);
}

void GameResult::show(const BattleOutcome& outcome) {
    outcome_ = outcome;
    timeRemaining = outcome.time;
    if (_gameManager) _gameManager->setVolumeCharacter(0);
    if (_audio) _audio->setVolume(context_.volumes.music());
    setActive(popup, true);
    canGetGift = true;
    // Locked before the branches below, which may unlock it again: a defeat at once, a victory
    // only when there is no star animation to wait for.
    can_click = false;
    listLoot();
    if (outcome.won()) {
        showVictory();
    } else {
        showDefeat();
    }
    goldBonus = outcome.starBonus;
    // The economy has written a faster victory's record already.
    const auto record = context_.records.getRecord(outcome.levelName, outcome.difficulty);
    timeRecord = record ? record->time : 0;
    // Comes after the record lookup, as it prints the goldBonus and timeRecord set just above.
    writeTexts();
    if (groupUpgradeObj) {
        const bool open = !menuTutorialPending();
        groupUpgradeObj->setActive(open);
        if (open) stateUpgrade = true;
        // Shown open: the shortcuts slide in where the player can tap them.
        if (open && groupUpgrade) groupUpgrade->play("openUpgrade");
    }
}

void GameResult::listLoot() {
    rows.clear();
    if (scrollParrent) {
        for (auto* row : scrollParrent->children()) row->destroy();
    }
    // Counts of 0, 3, 0 give one row, material 1 with count 3. Each scroll gets a row of its own
    // with material -1, which picks childItem below; equal codes are not merged.
    for (size_t i = 0; i < outcome_.materials.size(); ++i)
        if (outcome_.materials[i] > 0) rows.push_back({static_cast<int>(i), outcome_.materials[i], {}});
    for (const auto& code : outcome_.scrolls) rows.push_back({-1, 1, code});
    if (!scrollParrent) return;
    for (const auto& row : rows) {
        const RowMaker& make = row.material >= 0 ? child : childItem;
        if (make) make(*scrollParrent, row);
    }
}

void GameResult::showVictory() {
    setColorButtonGift();
    playJingle(_audio, audio_victory);
    setActive(groupWin, true);
    setActive(groupLose, false);
    numStar = outcome_.stars;
    static constexpr const char* states[] = {"", "oneStar", "twoStar", "threeStar"};
    // The buttons wake when the stars have been shown (StarAudio::activeClick).
    if (starAnimator) {
        // The star count indexes the table, so it must lie in 0 to 3.
        starAnimator->play(states[numStar]);
    } else {
        can_click = true;
    }
    setActive(_thirdStarGold, numStar >= 3);
    setActive(_secondStarGold, numStar >= 2);
    if (btnNextWin) {
        const bool tutorial = menuTutorialPending();
        btnNextWin->setActive(!tutorial);
        setActive(btnRateWin, tutorial);
    }
}

void GameResult::showDefeat() {
    playJingle(_audio, audio_defeat);
    setActive(groupWin, false);
    setActive(groupLose, true);
    numStar = 0;
    // No stars to show: the buttons answer at once.
    can_click = true;
    checklevelUp();
    if (!_gameManager) return;
    const bool videoLeft =
        _gameManager->countWatchVideo_playAgain < _gameManager->context().config.numPlayAgain_video;
    videoLook_.show(btnWatchVideo, videoLeft);
    const int used = _gameManager->countRuby_playAgain;
    // A ruby continue needs both a use left and a listed price: with a limit of 3 and prices 5 and
    // 10, the button shows -5, then -10, and is dark after the second use.
    const bool rubyLeft = used < _gameManager->context().config.numPlayAgain_ruby &&
                          used < static_cast<int>(_gameManager->rubies_value.size());
    rubyLook_.show(btnRuby, rubyLeft);
    if (rubyLeft)
        setText(txtButtonRuby, "-" + std::to_string(_gameManager->rubies_value[static_cast<size_t>(used)]));
}

void GameResult::writeTexts() {
    const auto& p = context_.player;
    setText(txtTime, DatePassHelper::splitSecondToString(timeRemaining, false));
    setText(txtRecord, DatePassHelper::splitSecondToString(timeRecord, false));
    setText(txtGold, "+" + std::to_string(outcome_.gold));
    setText(txtExp, "+" + std::to_string(outcome_.exp));
    setText(txtRuby, "+" + std::to_string(outcome_.rubies));
    setText(txtBonus, "+" + std::to_string(goldBonus));
    // The level shown is one above the stored one: 4 reads as 5.
    setText(txtLevel, std::to_string(p.level + 1));
    if (levelSlider) {
        const int next = p.getNextLevelExp();
        // 30 of 120 exp fills 0.25 of the bar; a need of 0 or less gives a full bar and avoids the
        // division.
        levelSlider->fillAmount = next > 0 ? static_cast<float>(p.exp) / static_cast<float>(next) : 1.f;
    }
}

// Announces a gained level once by moving the remembered level up after showing it: going from 3
// to 5 gives a single notice, and a second call finds 5 against 5. The battle remembers the level
// in levelHeroBefore, the menu in cacheOldLevel, where a negative value means there is nothing to
// compare.
void GameResult::checklevelUp() {
    const int level = context_.player.level;
    LevelUpNotice& levelUp = context_.services.levelUp;
    if (_gameManager) {
        if (_gameManager->levelHeroBefore < level) {
            levelUp.onShow(_gameManager->levelHeroBefore, level);
            _gameManager->levelHeroBefore = level;
        }
    } else if (levelUp.cacheOldLevel >= 0 && levelUp.cacheOldLevel < level) {
        // The skip reward's level: shown once, so a second check pays nothing.
        levelUp.onShow(levelUp.cacheOldLevel, level);
        levelUp.cacheOldLevel = level;
    }
}

void GameResult::showTutorial() {
    static constexpr const char* steps[] = {
        "If less than 2 minutes have passed, you will receive 3 stars.",
        "If less than 3 minutes 30 seconds have passed, you will receive 2 stars,",
        "and 1 star if more than 3 minutes 30 seconds have passed.",
    };
    // Raised before use: calls one to three show the three lines in turn, the fourth closes the
    // panel and stores 1 in the preferences.
    countTutorial += 1;
    setActive(panelTutorial, true);
    if (countTutorial <= 3) {
        setText(txtTutorial, steps[countTutorial - 1]);
    } else if (countTutorial == 4) {
        setActive(panelTutorial, false);
        context_.save.setPrefsInt("gameResultTutorial", 1);
    }
}

void GameResult::setColorButtonGift() {
    giftLook_.show(img_btnGift, canGetGift);
}

void GameResult::ButtonLook::show(engine::Image* image, bool usable) {
    if (!image) return;
    // Read once only. Taken again from a darkened picture, the halving would pile up: 200, then
    // 100, then 50.
    if (!built) built = image->color;
    // Tinted white (as built) while usable, grey (half) once used up: the
    // caption keeps its contrast on the button's own colour.
    const auto half = [](uint8_t c) { return static_cast<uint8_t>(c / 2); };
    image->color = usable ? *built : engine::Color{half(built->r), half(built->g), half(built->b), built->a};
}

void GameResult::playClick() {
    effectSounds().play(_audioClick);
}

void GameResult::leave(const std::string& sceneName) {
    engine::AudioSource* music = _audioBG ? _audioBG : _gameManager ? _gameManager->bgAudio : nullptr;
    if (music) music->stop();
    if (_gameManager) {
        _gameManager->loadScene(sceneName);
    } else {
        // The menu itself: it is opened again, so its arrival shows what
        // the result asked for (the next level's sheet, an upgrade screen).
        // Loaded in the background: this popup goes with the scene it is in.
        engine().scenes().loadSceneAsync(sceneName);
    }
}

void GameResult::btnNext() {
    playClick();
    if (!can_click) return;
    // Along a chapter, then into the next chapter, then the next difficulty
    // from the first level; the last level on Hard stays selected.
    if (context_.selection.selectedlevel < 20) {
        context_.selection.selectedlevel += 1;
    } else if (context_.selection.selectedMap < 2) {
        context_.selection.selectedMap += 1;
        context_.selection.selectedlevel = 1;
    } else if (context_.selection.difficult <= 1) {
        // Chapter 2, level 20 on difficulty 0 leads to chapter 1, level 1 on difficulty 1; on
        // difficulty 2 no branch applies.
        context_.selection.selectedMap = 1;
        context_.selection.selectedlevel = 1;
        context_.selection.difficult += 1;
    }
    // Set even when the selection did not move, and before leave, so the flag is in place when the
    // menu opens.
    context_.save.isNextGame = true;
    leave("MainMenu");
}

void GameResult::btnLoadSceneHome() {
    playClick();
    if (!can_click) return;
    if (_gameManager) {
        leave("MainMenu");
    } else {
        setActive(popup, false);
    }
}

void GameResult::btnRateUs() {
    playClick();
    context_.services.application.openURL(storeUrl);
    context_.services.analytics.RateUs("GameResult");
}

void GameResult::btnGift() {
    playClick();
    if (can_click && canGetGift) setActive(giftGroup, true);
}

void GameResult::btnUpgrade() {
    playClick();
    // Flipped first, so the flag names the state being played towards. show sets it to true when
    // it opens the shortcuts, so the first tap closes them.
    stateUpgrade = !stateUpgrade;
    if (groupUpgrade) groupUpgrade->play(stateUpgrade ? "openUpgrade" : "closeUpgrade");
}

void GameResult::btnSkillTree() {
    playClick();
    // Set before leave, because the menu shows what was asked for when it arrives.
    context_.selection.showUpgradeSkill = true;
    leave("MainMenu");
}

void GameResult::btnItemUpgrade() {
    playClick();
    context_.selection.showUpgradeItem = true;
    leave("MainMenu");
}

void GameResult::dragLeft() {
    slide(+slideStep);
}
void GameResult::dragRight() {
    slide(-slideStep);
}

// Moves the rows one step, then ignores drags for 0.1 s, so that a burst of drag calls advances
// them by a single step. A left drag adds to x, a right drag takes away.
void GameResult::slide(float dx) {
    if (!canMove || !scrollParrent) return;
    if (auto* rect = scrollParrent->getComponent<engine::RectTransform>()) rect->anchoredPosition.x += dx;
    canMove = false;
    invoke([this] { canMove = true; }, 0.1f);
}

}  // namespace game
