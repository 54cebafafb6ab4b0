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
#include "game/battle/result/Timer.h"
#include "game/battle/result/UIHeroInfo.h"
#include "game/data/DatePassHelper.h"
#include "game/data/Prefs.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/menus/shell/LevelUpPopup.h"
#include "game/player/HighScore.h"
#include "game/player/PlayerData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/MissionData.h"
#include "game/root/DataHolder.h"
#include "game/session/GameSession.h"
#include "game/sound/EffectSounds.h"
#include "game/tutorial/TutorialData.h"

namespace game {

namespace {

constexpr engine::Color white{255, 255, 255, 255};
constexpr engine::Color grey{128, 128, 128, 255};

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void setText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

bool menuTutorialPending() {
    auto* holder = DataHolder::Instance();
    return holder && holder->tutorialData && holder->tutorialData->hasTutorial();
}

PlayerData& player() {
    return *DataHolder::Instance()->playerData;
}

/// The result jingle plays at the music volume the source was given.
void playJingle(engine::AudioSource* source, const engine::ClipPtr& clip) {
    if (!source || !clip) return;
    source->setClip(clip);
    source->play();
}

}  // namespace

int GameResult::starsFor(int seconds) {
    if (seconds < 120) return 3;
    if (seconds < 210) return 2;
    return 1;
}

int GameResult::bonusFor(int stars) {
    static constexpr int bonus[] = {0, 50, 150, 500};
    return bonus[std::clamp(stars, 0, 3)];
}

void GameResult::showStartCoroutine(bool isWin, float timeDelay) {
    startRoutine(showRoutine(isWin, timeDelay));
}

engine::Routine GameResult::showRoutine(bool isWin, float timeDelay) {
    co_await waitSeconds(timeDelay);
    engine().time().setTimeScale(1);
    show(isWin);
}

void GameResult::show(bool isWin) {
    const std::string levelName = GameSave::current().levelName.empty()
                                      ? std::to_string(DataHolder::selection().selectedMap) + "-" +
                                            std::to_string(DataHolder::selection().selectedlevel)
                                      : GameSave::current().levelName;
    if (Timer::Instance()) {
        timeRemaining = Timer::Instance()->timeCount;
    } else {
        const auto record =
            HighScore::getInstance().getRecord(std::to_string(DataHolder::selection().selectedMap) + "-" +
                                                   std::to_string(DataHolder::selection().selectedlevel),
                                               DataHolder::selection().difficult);
        timeRemaining = record ? record->time : 0;
    }
    if (_gameManager) _gameManager->setVolumeCharacter(0);
    if (_audio) _audio->setVolume(Prefs::store().getFloat("MUSIC_VOLUME"));
    setActive(popup, true);
    canGetGift = true;
    can_click = false;
    payTakings();
    listLoot();
    if (isWin) {
        showVictory();
    } else {
        showDefeat();
    }
    goldBonus = bonusFor(numStar);
    const auto record = HighScore::getInstance().getRecord(levelName, DataHolder::selection().difficult);
    timeRecord = record ? record->time : 0;
    if (isWin && (timeRecord == 0 || timeRemaining < timeRecord)) {
        HighScore::getInstance().setRecord(levelName, timeRemaining, numStar,
                                           DataHolder::selection().difficult);
        timeRecord = timeRemaining;
    }
    writeTexts();
    if (UIHeroInfo::ins) player().setBestCombo(UIHeroInfo::ins->comboMax);
    if (groupUpgradeObj) {
        const bool open = !menuTutorialPending();
        groupUpgradeObj->setActive(open);
        if (open) stateUpgrade = true;
        // Shown open: the shortcuts slide in where the player can tap them.
        if (open && groupUpgrade) groupUpgrade->play("openUpgrade");
    }
}

void GameResult::payTakings() {
    // Only what an earlier showing of this battle has not paid yet: a defeat,
    // a continue and a victory show the same, growing takings twice.
    auto& p = player();
    auto* inventory = DataHolder::Instance()->inventory;
    const int coin = GameSave::current().getCoin - paid_.coin;
    const int ruby = GameSave::current().getRuby - paid_.ruby;
    if (coin > 0) p.addGold(coin);
    if (ruby > 0) p.addRuby(ruby);
    for (size_t i = 0; i < GameSave::current().itemsEat.size(); ++i) {
        const int fresh = GameSave::current().itemsEat[i] - paid_.materials[i];
        if (fresh > 0) inventory->pickUpAItem(ItemFactory::makeAResItem(static_cast<int>(i), fresh));
    }
    for (size_t i = paid_.items; i < itemEat.size(); ++i)
        inventory->pickUpAItem(ItemFactory::makeAScrollItem(itemEat[i]));
    if (_gameManager) {
        paid_ = {std::max(paid_.coin, GameSave::current().getCoin),
                 std::max(paid_.ruby, GameSave::current().getRuby),
                 {},
                 itemEat.size()};
        for (size_t i = 0; i < GameSave::current().itemsEat.size(); ++i)
            paid_.materials[i] = std::max(paid_.materials[i], GameSave::current().itemsEat[i]);
    }
    // In the main menu every showing is its own skip reward: nothing carries over.
}

void GameResult::listLoot() {
    rows.clear();
    if (scrollParrent) {
        for (auto* row : scrollParrent->children()) row->destroy();
    }
    for (size_t i = 0; i < GameSave::current().itemsEat.size(); ++i)
        if (GameSave::current().itemsEat[i] > 0)
            rows.push_back({static_cast<int>(i), GameSave::current().itemsEat[i], {}});
    for (const auto& code : itemEat) rows.push_back({-1, 1, code});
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
    numStar = starsFor(timeRemaining);
    static constexpr const char* states[] = {"", "oneStar", "twoStar", "threeStar"};
    // The buttons wake when the stars have been shown (StarAudio::activeClick).
    if (starAnimator) {
        starAnimator->play(states[numStar]);
    } else {
        can_click = true;
    }
    setActive(_thirdStarGold, numStar >= 3);
    setActive(_secondStarGold, numStar >= 2);
    auto* holder = DataHolder::Instance();
    holder->missionData->addDone(nullptr, "PASS-LEVEL", 1);
    holder->achievementData->addDone(nullptr, "PASS-LEVEL", 1);
    player().addTotalPassLevel(1);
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
    const bool videoLeft = _gameManager->countWatchVideo_playAgain < GameConfig::current().numPlayAgain_video;
    if (btnWatchVideo) btnWatchVideo->color = videoLeft ? white : grey;
    const int used = _gameManager->countRuby_playAgain;
    const bool rubyLeft = used < GameConfig::current().numPlayAgain_ruby &&
                          used < static_cast<int>(_gameManager->rubies_value.size());
    if (btnRuby) btnRuby->color = rubyLeft ? white : grey;
    if (rubyLeft)
        setText(txtButtonRuby, "-" + std::to_string(_gameManager->rubies_value[static_cast<size_t>(used)]));
}

void GameResult::writeTexts() {
    const auto& p = player();
    setText(txtTime, DatePassHelper::splitSecondToString(timeRemaining, false));
    setText(txtRecord, DatePassHelper::splitSecondToString(timeRecord, false));
    setText(txtGold, "+" + std::to_string(GameSave::current().getCoin));
    setText(txtExp, "+" + std::to_string(GameSave::current().getExp));
    setText(txtRuby, "+" + std::to_string(GameSave::current().getRuby));
    setText(txtBonus, "+" + std::to_string(goldBonus));
    setText(txtLevel, std::to_string(p.level + 1));
    if (levelSlider) {
        const int next = p.getNextLevelExp();
        levelSlider->fillAmount = next > 0 ? static_cast<float>(p.exp) / static_cast<float>(next) : 1.f;
    }
}

void GameResult::checklevelUp() {
    const int level = player().level;
    LevelUpPopup& levelUp = gameServices().levelUp;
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
    countTutorial += 1;
    setActive(panelTutorial, true);
    if (countTutorial <= 3) {
        setText(txtTutorial, steps[countTutorial - 1]);
    } else if (countTutorial == 4) {
        setActive(panelTutorial, false);
        GameSave::setPrefsInt("gameResultTutorial", 1);
    }
}

void GameResult::setColorButtonGift() {
    if (img_btnGift) img_btnGift->color = canGetGift ? white : grey;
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
    if (DataHolder::selection().selectedlevel < 20) {
        DataHolder::selection().selectedlevel += 1;
    } else if (DataHolder::selection().selectedMap < 2) {
        DataHolder::selection().selectedMap += 1;
        DataHolder::selection().selectedlevel = 1;
    } else if (DataHolder::selection().difficult <= 1) {
        DataHolder::selection().selectedMap = 1;
        DataHolder::selection().selectedlevel = 1;
        DataHolder::selection().difficult += 1;
    }
    GameSave::current().isNextGame = true;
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
    gameServices().application.openURL(storeUrl);
    gameServices().analytics.RateUs("GameResult");
}

void GameResult::btnGift() {
    playClick();
    if (can_click && canGetGift) setActive(giftGroup, true);
}

void GameResult::btnUpgrade() {
    playClick();
    stateUpgrade = !stateUpgrade;
    if (groupUpgrade) groupUpgrade->play(stateUpgrade ? "openUpgrade" : "closeUpgrade");
}

void GameResult::btnSkillTree() {
    playClick();
    DataHolder::selection().showUpgradeSkill = true;
    leave("MainMenu");
}

void GameResult::btnItemUpgrade() {
    playClick();
    DataHolder::selection().showUpgradeItem = true;
    leave("MainMenu");
}

void GameResult::dragLeft() {
    slide(+slideStep);
}
void GameResult::dragRight() {
    slide(-slideStep);
}

void GameResult::slide(float dx) {
    if (!canMove || !scrollParrent) return;
    if (auto* rect = scrollParrent->getComponent<engine::RectTransform>()) rect->anchoredPosition.x += dx;
    canMove = false;
    invoke([this] { canMove = true; }, 0.1f);
}

}  // namespace game
