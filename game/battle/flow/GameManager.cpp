/*
 * Runs one battle from the level's data to the result. onStart() builds all enemies of the three
 * turns and the bosses inactive, then the intro opens the input. Each startGame() begins the next
 * turn: timed routines release part of its enemies, and checkGame(), called for each enemy that
 * falls, releases the others, opens the way to the next turn, brings the bosses or declares
 * victory. An enemy sits either in its waiting list or in enemiesPlaying, and these lists decide
 * when a turn is over. The save's gamePasue and endGame flags gate the player's input, and leaving
 * hands all remaining enemies to the pool.
 */
#include "game/battle/flow/GameManager.h"

#include <algorithm>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/drops/EnemiesPooling.h"
#include "game/battle/drops/ItemsDrop.h"
#include "game/battle/drops/MaterialItems.h"
#include "game/battle/drops/RubyEat.h"
#include "game/battle/enemies/Enemies.h"
#include "game/battle/enemies/EnemyTemplates.h"
#include "game/battle/flow/LoadingHelper.h"
#include "game/battle/hero/BonusIconControl.h"
#include "game/battle/hero/Hero.h"
#include "game/battle/hud/BattleHud.h"
#include "game/battle/pet/EffectGame.h"
#include "game/battle/pet/PetAnimation.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/result/Timer.h"
#include "game/battle/result/UIHeroInfo.h"
#include "game/battle/scenery/BossLight.h"
#include "game/battle/tutorial/CameraFollow.h"
#include "game/battle/tutorial/GamePausePopup.h"
#include "game/data/ButtonTimeCountDown.h"
#include "game/data/EnemiesDefine.h"
#include "game/data/GameAssets.h"
#include "game/data/Prefs.h"
#include "game/data/Runtime.h"
#include "game/data/TextContent.h"
#include "game/items/GetScrollItemById.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "game/services/BattleNotice.h"
#include "game/services/GameServices.h"
#include "game/skills/SkillData.h"
#include "game/sound/BattleActions.h"
#include "game/sound/ComfortSettings.h"
#include "game/sound/EffectSounds.h"
#include "game/sound/VolumeSettings.h"

namespace game {

GameManager* GameManager::Instance = nullptr;

namespace {

// Doors and camera bounds of the three sections, by turn.
struct Section {
    // All x positions: where the two doors stand, and the camera's left bound.
    float doorLeft, doorRight, zoneLeft;
    const char* point;
};
// Row numGame - 1 belongs to the running turn. Each section lies 28 units right of the one before,
// and its left door stands where the previous right door stood: 22.5 closes turn 1 and opens turn
// 2.
constexpr Section sections[3] = {
    {-5.5f, 22.5f, 2, "point1"}, {22.5f, 50.5f, 30, "point2"}, {50.5f, 78.5f, 58, "point3"}};

// A random index from 0 up to, but not including, count; callers make sure that count is above 0
// before they use it to index a list.
int uniform(int count) {
    return GameRandom::get().range(0, count);
}

// Scene references may be unset; going through here makes a missing object a no-op.
void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void GameManager::onCreate() {
    Instance = this;
    // checkGame() stores 1 under this key once the tutorial's turn is cleared, so a tutorial left
    // halfway starts again next time.
    tutorialDone = Prefs::store().getInt("theFirstGamePlay") != 0;
    if (!tutorialDone) context_.services.analytics.TutorialBegin(tutorialName);
    isTestGame = false;
    if (auto* app = engine().service<engine::Application>())
        listen(app->onPause, [this](bool paused) {
            if (paused) openPopupGamePause();
        });
}

void GameManager::onDestroy() {
    // Enemies outlive the battle scene; however the scene goes, none may
    // stay on, fighting for a hero that no longer exists.
    handBackAll();
    // Another GameManager may already have registered itself; only our own entry is cleared.
    if (Instance == this) Instance = nullptr;
}

// The scene's references are set after creation: what the creation does
// to them happens here, before any other step of the battle.
void GameManager::applySceneSettings() {
    // References set by the scene win; the shared instances only fill the gaps.
    if (!gameResult) gameResult = GameResult::Instance();
    if (!timer) timer = Timer::Instance();
    if (bgAudio) {
        bgAudio->setVolume(context_.volumes.music());
        bgAudio->play();
    }
    setActive(tutorialGroup, !tutorialDone);
}

void GameManager::onStart() {
    applySceneSettings();
    // Keeps blocked() true, and with it moves, attacks and skills off, until intro() clears the
    // flag.
    context_.save.gamePasue = true;
    context_.save.endGame = false;
    context_.save.isNextGame = false;
    numGame = 0;
    isHeroDyingOut = false;
    hadBoss = false;
    startRoutine(intro());
    // Must be set before readLevelDataPooling(), whose buildEnemies() looks up each enemy's
    // definition through it.
    listEnemies = &context_.enemies;
    // Also writes save.levelName, which takings.start() and the LevelStart report below read.
    readLevelDataPooling();
    takings.start(context_.save.levelName, context_.selection.difficult);
    const SkillData& skills = context_.skills;
    percentDropMaterial = skills.getEffectASkill("ADD-MAT");
    context_.config.addGoldDropBase = skills.getEffectASkill("ADD-GOLD");
    context_.config.addExpDropBase = skills.getEffectASkill("ADD-EXP");
    levelHeroBefore = context_.player.level;
    BonusIconControl::show(&BonusIconControl::coin, context_.config.addGoldDropBase > 0);
    BonusIconControl::show(&BonusIconControl::exp, context_.config.addExpDropBase > 0);
    BonusIconControl::show(&BonusIconControl::mar, percentDropMaterial > 0);
    context_.services.analytics.LevelStart(context_.save.levelName, context_.selection.difficult);
}

void GameManager::reportLevelStatus(const std::string& status) {
    context_.services.analytics.LevelStatus(context_.save.levelName, context_.selection.difficult, status);
}

void GameManager::onUpdate(float /*dt*/) {
    readKeys();
    // loading_ stays null until loadScene() is called, so the progress bar moves only while the
    // battle is being left.
    if (loading_ && !loading_->isDone())
        LoadingHelper::showProgress(loading_->progress(), loadingBar, loadingStatus);
}

void GameManager::setupSkillButtons() {
    const SkillData& skills = context_.skills;
    // Shows or hides one button. The picture is set only when the button turns from inactive to
    // active, so isActive has to be compared before it is overwritten.
    auto setButton = [this](int index, bool active, int picture) {
        ButtonTimeCountDown* button = btnTimeCountDowns[static_cast<size_t>(index)];
        if (!button) return;
        if (active && !button->isActive && button->img)
            button->img->sprite = engine::builtinSprite(spr_button[static_cast<size_t>(picture)]);
        button->isActive = active;
        button->gameObject().setActive(active);
    };
    // The tutorial lends the three skills whether or not they are learned, with damage taken from
    // the plain attack: 50 for a punch gives 100 for the second skill and 150 for the third.
    if (!tutorialDone) {
        setButton(0, true, 4);
        setButton(1, true, 0);
        setButton(2, true, 1);
        if (hero) hero->numSKillActive = 1;
        context_.save.damageSkill2 = context_.save.damageAtt * 2;
        context_.save.damageSkill3 = context_.save.damageAtt * 3;
    } else {
        const int third = hero ? hero->numSKillActive : 0;
        setButton(0, skills.isLearedSkill("TORNADO"), 4);
        setButton(1, skills.isLearedSkill("FAST-PUNCH"), 0);
        // The third button's picture follows the hero's chosen skill, 1 to 3. The clamp keeps the
        // index valid when none is chosen (0) and the button is hidden anyway.
        setButton(2, third != 0, std::clamp(third, 1, 3));
    }
    setButton(3, skills.isLearedSkill("SUMMON"), 5);
    // A learned skill's button recharges in the time its level shows on the skill tree.
    if (!tutorialDone) return;
    // Indexed by numSKillActive, so the third button takes its recharge time from the skill it
    // currently fires.
    const char* thirdSkills[] = {"", "FAST-SHOOT", "SOLRAY", "NOVAORB"};
    const char* codes[] = {"TORNADO", "FAST-PUNCH",
                           thirdSkills[hero ? std::clamp(hero->numSKillActive, 0, 3) : 0], "SUMMON"};
    for (size_t i = 0; i < 4; ++i) {
        ButtonTimeCountDown* button = btnTimeCountDowns[i];
        if (!button || !skills.isLearedSkill(codes[i])) continue;
        button->time = static_cast<float>(skills.getCoolDownAskill(codes[i]));
        button->timeCount = button->time;  // ready at the start
    }
}

// The opening takes about 1.6 s of waiting: 1 s behind the loading picture, 0.1 s until the hero
// enters, 0.5 s more until control is given. The buttons are set up before the first wait, so they
// are right when the picture goes.
engine::Routine GameManager::intro() {
    setupSkillButtons();
    co_await waitSeconds(1);
    setActive(loadFake, false);
    co_await waitSeconds(0.1);
    if (hero) hero->heroStart();
    co_await waitSeconds(0.5);
    if (tutorialDone) {
        setActive(hand, true);
    } else {
        setActive(hand, false);
        setActive(mapTurnObj, false);
    }
    // From here blocked() lets input through. The clock starts at the same moment, and not at all
    // in the tutorial.
    context_.save.gamePasue = false;
    if (tutorialDone && timer) timer->startTimeCountUp();
}

// ---------------------------------------------------------------- the level

void GameManager::readLevelDataPooling() {
    context_.save.levelName =
        LevelData::levelName(context_.selection.selectedMap, context_.selection.selectedlevel);
    const LevelData* level = context_.assets.level(LevelData::assetPath(context_.save.levelName));
    if (!level) {
        // Only a selection outside the 40 checked levels gets here; a battle
        // without enemies would never end, so none is started.
        engine::Log::error("GamePlay: no level " + context_.save.levelName);
        return;
    }
    if (allEnemiesText)
        allEnemiesText->text = "select map : " + std::to_string(context_.selection.selectedMap) + "\n" +
                               "select level : " + std::to_string(context_.selection.selectedlevel) + "\n" +
                               level->toJson();
    // Empties the pool that earlier battles handed their enemies to before this battle's are
    // built.
    EnemiesPooling::Instance()->destroyAll();
    buildEnemies(level->turn1, enemiesTurn1, false);
    buildEnemies(level->turn2, enemiesTurn2, false);
    buildEnemies(level->turn3, enemiesTurn3, false);
    _itemCode.clear();
    for (int id : level->scroll) _itemCode.push_back(GetScrollItemById::getInstance().at(id));
    // Remembered separately because listBoss is empty once the bosses have been released.
    hadBoss = level->hasBoss();
    if (hadBoss) buildEnemies(level->boss, listBoss, true);
    // Has to follow buildEnemies(), since it draws from the full turn lists, and precede any
    // release, which takes enemies out of them.
    markDrops(*level);
}

void GameManager::buildEnemies(const std::vector<std::string>& triples, std::vector<Enemies*>& into,
                               bool isBoss) {
    // The strings come in threes: kind, count, level. {"A", "3", "5"} makes three enemies of kind
    // A, each with level 4 stored. An incomplete group at the end is ignored, and std::stoi throws
    // if a count or level is not a number.
    for (size_t i = 0; i + 2 < triples.size(); i += 3) {
        const std::string& name = triples[i];
        const int count = std::stoi(triples[i + 1]);
        const int level = std::stoi(triples[i + 2]);
        for (int n = 0; n < count; ++n) {
            Enemies* enemy = context_.assets.enemyTemplates->instantiate(name, scene());
            enemy->hero = hero;
            enemy->_gamemanager = this;
            enemy->isBoss = isBoss;
            into.push_back(enemy);
            enemy->_enemyDefine = listEnemies->getEnemies(name);
            // Level data counts from 1, the enemy from 0; a 0 or a negative level also becomes 0.
            enemy->level = level >= 1 ? level - 1 : 0;
            // Built ahead but kept off the field until release() switches it on.
            enemy->gameObject().setActive(false);
        }
    }
}

void GameManager::markDrops(const LevelData& level) {
    std::array<std::vector<Enemies*>*, 3> turns{&enemiesTurn1, &enemiesTurn2, &enemiesTurn3};
    // At most one enemy of the battle carries the item: a turn is drawn first, then one of its
    // enemies. If the drawn turn is empty, nobody carries it. Bosses take no part in either draw.
    std::vector<Enemies*>& itemTurn = *turns[static_cast<size_t>(uniform(3))];
    if (!itemTurn.empty())
        itemTurn[static_cast<size_t>(uniform(static_cast<int>(itemTurn.size())))]->hadItem = true;
    const std::array<const std::vector<int>*, 3> materials{&level.materialTurn1, &level.materialTurn2,
                                                           &level.materialTurn3};
    // Each turn has its own list of pairs, material code then amount, dealt out to random enemies
    // of that turn.
    for (size_t t = 0; t < 3; ++t) {
        std::vector<Enemies*>& turn = *turns[t];
        // Indices of enemies without a material yet. Drawing from them spreads the pairs over
        // different enemies as long as there are enough.
        std::vector<size_t> candidates(turn.size());
        for (size_t i = 0; i < candidates.size(); ++i) candidates[i] = i;
        const std::vector<int>& pairs = *materials[t];
        for (size_t p = 0; p + 1 < pairs.size() && !candidates.empty(); p += 2) {
            const size_t pick = static_cast<size_t>(uniform(static_cast<int>(candidates.size())));
            Enemies* enemy = turn[candidates[pick]];
            enemy->materialCodeDrop = pairs[p];
            enemy->materialNumDrop = pairs[p + 1];
            // The last candidate is kept, so surplus pairs all land on it and the latest wins:
            // with two enemies and three pairs, the first pair goes to one enemy, the second to
            // the other, and the third replaces the second.
            if (candidates.size() > 1) candidates.erase(candidates.begin() + static_cast<long>(pick));
        }
    }
}

// ---------------------------------------------------------------- turns and releases

std::vector<Enemies*>* GameManager::currentTurn() {
    // Null before the first startGame() and beyond turn 3, so callers test the result. Bosses are
    // not part of any turn; they wait in listBoss.
    switch (numGame) {
        case 1:
            return &enemiesTurn1;
        case 2:
            return &enemiesTurn2;
        case 3:
            return &enemiesTurn3;
        default:
            return nullptr;
    }
}

int GameManager::enemiesLeft() const {
    // No enemy is counted twice, because release() moves it from its waiting list into
    // enemiesPlaying.
    return static_cast<int>(enemiesTurn1.size() + enemiesTurn2.size() + enemiesTurn3.size() +
                            listBoss.size() + enemiesPlaying.size());
}

void GameManager::startGame() {
    // Raised first: currentTurn(), the section row and the music all depend on the new number.
    numGame += 1;
    setActive(hand, false);
    startRoutine(activeEnemy(0));
    setActive(boxGameStart, false);
    setActive(doorLeft, true);
    setActive(doorRight, true);
    if (numGame >= 1 && numGame <= 3) {
        const Section& section = sections[numGame - 1];
        if (doorLeft) doorLeft->transform().position = {section.doorLeft, 0, 0};
        if (doorRight) doorRight->transform().position = {section.doorRight, 0, 0};
        // Shuts off the way back; the right bound was already moved on by openGate() when the
        // previous turn ended.
        if (cam) cam->zoneLeft = section.zoneLeft;
        if (pointAnimator) pointAnimator->play(section.point);
        if (numGame == 2) playMusic(_audioBgTurn2);
        if (numGame == 3) playMusic(_audioBgTurn3);
    }
    playAudio(ui_start);
    const std::vector<Enemies*>* turn = currentTurn();
    const int n = turn ? static_cast<int>(turn->size()) : 0;
    // Splits the turn into four groups: num_1s released a second apart, num_2s three seconds
    // apart, num_die one per kill, and num_dieAll together once the field is empty. For n = 10:
    // num_1s is 5, rest is 5, 5 * 0.35 = 1.75 is cut to 1 for both num_2s and num_die, and 3
    // remain for num_dieAll; 5 + 1 + 1 + 3 = 10. The rounding loss thus falls to num_dieAll.
    num_1s = n / 2;
    const int rest = n - n / 2;
    num_2s = num_die = static_cast<int>(static_cast<float>(rest) * 0.35f);
    num_dieAll = rest - 2 * num_2s;
}

engine::GameObject* GameManager::randomDoor() {
    return uniform(2) == 0 ? doorLeft : doorRight;
}

void GameManager::release(std::vector<Enemies*>& turn, engine::GameObject* door) {
    // Callers may ask for more releases than enemies are waiting; the surplus does nothing.
    if (turn.empty()) return;
    const size_t pick = static_cast<size_t>(uniform(static_cast<int>(turn.size())));
    Enemies* enemy = turn[pick];
    const float x = door ? door->transform().position.x : 0.0f;
    // The enemy comes in at the door's x but at its own height, which lets flyers start in the
    // air. Without a door it starts at x 0.
    enemy->transform().position = {x, enemy->posYBefore, 0};
    enemy->gameObject().setActive(true);
    enemy->resetObjStart();
    enemiesPlaying.push_back(enemy);
    // Erased only after the enemy has joined enemiesPlaying, so its pointer stays in one of the
    // lists that handBackAll() goes through.
    turn.erase(turn.begin() + static_cast<long>(pick));
}

engine::Routine GameManager::activeEnemy(float _time) {
    // The chain of timed releases ends here after a defeat; continuePlay() starts a new one if any
    // are still due.
    if (context_.save.endGame) co_return;
    co_await waitSeconds(_time);
    engine::GameObject* door = randomDoor();
    std::vector<Enemies*>* turn = currentTurn();
    if (!turn || turn->empty()) co_return;
    // On a full field nothing is released and no counter is spent, so the routine started below
    // simply tries again after its pause.
    if (static_cast<int>(enemiesPlaying.size()) < context_.config.maxEnemiesPlaying) {
        release(*turn, door);
        if (num_1s >= 1)
            num_1s -= 1;
        else
            num_2s -= 1;
    }
    // Each run starts its own successor: a second later while num_1s lasts, then three seconds
    // later for num_2s. When both are used up, the chain ends and kills bring the rest.
    if (num_1s >= 1)
        startRoutine(activeEnemy(1));
    else if (num_2s >= 1)
        startRoutine(activeEnemy(3));
}

void GameManager::openGate(float boxX, float zoneRight) {
    setActive(hand, true);
    setActive(doorLeft, false);
    setActive(doorRight, false);
    if (boxGameStart) {
        // The box goes into the next section, where the hero touches it to start the turn: 33.5
        // after turn 1, between that section's doors at 22.5 and 50.5.
        boxGameStart->transform().position = {boxX, 0, 0};
        boxGameStart->setActive(true);
    }
    // Only the right bound moves, so the camera can follow the hero forward while the old section
    // stays in view; startGame() then sets the left one.
    if (cam) cam->zoneRight = zoneRight;
}

void GameManager::checkGame(Enemies* obj) {
    // The burst is cloned at the boss's position, so `obj` must still be a live object when this
    // is called.
    if (obj->isBoss && bossBurst) {
        engine::GameObject& burst = scene().instantiate(*bossBurst);
        burst.transform().position = obj->transform().position;
        burst.setActive(true);
    }
    enemiesPlaying.erase(std::remove(enemiesPlaying.begin(), enemiesPlaying.end(), obj),
                         enemiesPlaying.end());
    // Taken after the removal and before any release below, so it tells whether this death emptied
    // the field, even if new enemies enter further down.
    const bool fieldEmpty = enemiesPlaying.empty();
    if (enemiesTurn1.empty() && fieldEmpty && numGame == 1) {
        if (tutorialDone) {
            openGate(33.5f, 42.5f);
        } else {
            // Stored before the closing routine starts, so the tutorial counts as done even if the
            // game is closed during it. The tutorial battle has only this one turn: no gate opens.
            Prefs::store().setInt("theFirstGamePlay", 1);
            if (timer) timer->endTimeCountDown();
            startRoutine(tutorialEnd());
            context_.services.analytics.TutorialComplete(tutorialName);
        }
    } else if (enemiesTurn2.empty() && fieldEmpty && numGame == 2) {
        openGate(61.5f, 70.5f);
    }
    // Waiting bosses hold the victory back: when turn 3 is cleared, listBoss is still full and the
    // code below releases them; only the last boss's death then passes this test.
    if (enemiesTurn3.empty() && fieldEmpty && listBoss.empty() && numGame == 3) gameVictory();
    // The draw runs from 0 to 99, so a base of 30 drops a ruby for 30 numbers out of 100. The ruby
    // objects are reused, and when all of them are lying about to be picked up, none falls.
    if (tutorialDone && uniform(100) < context_.config.percentRubyDropBase) {
        auto free = std::find_if(_rubies.begin(), _rubies.end(), [](RubyEat* r) { return !r->canEat; });
        if (free != _rubies.end()) (*free)->OnReady(obj->transform().position.x);
    }
    std::vector<Enemies*>* turn = currentTurn();
    if (!turn) return;
    // The held-back group enters together on an empty field. Setting num_dieAll to 0 makes that
    // happen once per turn.
    if (fieldEmpty && num_dieAll > 0 && !turn->empty()) {
        for (int i = 0; i < num_dieAll; ++i) release(*turn, randomDoor());
        num_dieAll = 0;
    } else if (fieldEmpty) {
        // Turn 3 is used up and bosses still wait: all of them enter at once, with the warning,
        // their music and, on some levels, the fireballs.
        if (numGame == 3 && hadBoss && turn->empty() && !listBoss.empty()) {
            startRoutine(warningBossRoutine());
            playMusic(_audioBossComing);
            if (bossLight) bossLight->bossEnters();
            while (!listBoss.empty()) release(listBoss, randomDoor());
            if (firesAtBoss(context_.selection.selectedMap, context_.selection.selectedlevel))
                startAutoFire();
        } else if (!turn->empty() && num_die >= 1 && num_1s == 0 && num_2s == 0) {
            // The kill-triggered releases wait for a death on a busy field.
            // When the hero clears the field at once after the paced releases
            // are over, nothing else would bring the enemies still waiting:
            // the turn, and the battle, would never end.
            release(*turn, randomDoor());
            num_die -= 1;
        }
    } else if (num_die >= 1 && static_cast<int>(enemiesPlaying.size()) < context_.config.maxEnemiesPlaying &&
               !turn->empty()) {
        // On a busy field one kill brings one newcomer, as long as num_die lasts and the field is
        // below its limit.
        release(*turn, randomDoor());
        num_die -= 1;
    }
}

// ---------------------------------------------------------------- the fireball rain

bool GameManager::firesAtBoss(int map, int level) {
    return map == fireballMap && level >= fireballFromLevel;
}

void GameManager::startAutoFire() {
    // Prevents two rains at once, and guarantees autoFireRepeat() an autoFire object, which it
    // uses without testing.
    if (!autoFire || isRoutineRunning(autoFireRoutine_)) return;
    // Stays set through a defeat, although the routine ends itself then; continuePlay() reads it
    // to know that the rain must go on.
    isAutoFire = true;
    autoFireRoutine_ = startRoutine(autoFireRepeat());
}

// A won battle stays open for a few seconds of slow motion: no fireball may
// fall on the winner then.
void GameManager::stopAutoFire() {
    stopRoutine(autoFireRoutine_);
    // Cleared so that nothing takes the rain for still running.
    isAutoFire = false;
    setActive(ringTager, false);
    if (autoFire) autoFire->stop();
}

engine::Routine GameManager::autoFireRepeat() {
    for (;;) {
        // The wait comes first, so the boss fight opens with a pause before the first fireball.
        co_await waitSeconds(fireballEvery);
        if (context_.save.endGame) co_return;
        if (ringTager && hero) {
            ringTager->setActive(true);
            // The ring heads for where the hero stands now, on the ground line, and does not
            // follow him afterwards; moving away in time leaves it behind.
            const engine::Vec3 aim{hero->transform().position.x, 0, 0};
            engine::Tween::moveTo(*ringTager, aim, ringSeconds, engine::Ease::Linear);
        }
        if (!autoFire->target) autoFire->target = hero;
        autoFire->shot();
    }
}

engine::Routine GameManager::warningBossRoutine() {
    setActive(warningBoss, true);
    co_await waitSeconds(3);
    setActive(warningBoss, false);
}

engine::Routine GameManager::tutorialEnd() {
    engine().time().setTimeScale(0.5f);
    co_await waitSeconds(2);
    // Normal speed returns before the notice opens, so the half speed does not last while the
    // player reads.
    engine().time().setTimeScale(1);
    notice->onShow("You do very well! We will start the real fight now.", [this] {
        // Called while tutorialDone is still false, so loadScene() shows neither ads nor the
        // loading tip on the way into the first real battle.
        loadScene("GamePlay");  // the scene made anew reads the tutorial as done
        tutorialDone = true;
    });
}

void GameManager::instanceItem(float posX) {
    if (_itemCode.empty()) return;
    // canEat marks a drop that is lying on the field. Only a free one is reused; with none free,
    // this item is skipped.
    auto free = std::find_if(_itemsDrop.begin(), _itemsDrop.end(), [](ItemsDrop* d) { return !d->canEat; });
    if (free != _itemsDrop.end())
        (*free)->onShow(_itemCode[static_cast<size_t>(uniform(static_cast<int>(_itemCode.size())))], posX);
}

void GameManager::instanceMaterial(int codeMaterial, int num, float posX) {
    auto free =
        std::find_if(_materials.begin(), _materials.end(), [](MaterialItems* m) { return !m->canEat; });
    if (free != _materials.end()) (*free)->OnShow(codeMaterial, num, posX);
}

// ---------------------------------------------------------------- the end of a battle

void GameManager::gameVictory() {
    // Set before anything else, as gameLose() checks it to ignore a blow that lands during the
    // slow motion.
    won_ = true;
    stopAutoFire();
    if (timer) timer->endTimeCountDown();
    engine().time().setTimeScale(0.5f);
    // Waits as long as victoryRoutine() does, so the result and the hero's winning pose come
    // together.
    startRoutine(showResult(true, 3));
    if (pointAnimator) pointAnimator->play("point4");
    if (bgAudio) bgAudio->stop();
    startRoutine(victoryRoutine());
    reportLevelStatus("Victory");
}

engine::Routine GameManager::victoryRoutine() {
    co_await waitSeconds(3);
    // Set only after the wait: until then blocked() stays false and the player can still move the
    // hero and collect what dropped.
    context_.save.endGame = true;
    if (hero) hero->win();
}

void GameManager::gameLose() {
    // The last enemy's death decided the battle: a blow landing in the
    // victory's slow motion must not turn it into a defeat, whose continue
    // would resume a battle with nobody left to fight.
    if (won_) return;
    // Takes effect at once, unlike after a victory: it blocks the input and makes the release and
    // fireball routines end at their next check.
    context_.save.endGame = true;
    // What is picked up from now on does not count; continuePlay() reopens the takings.
    takings.stopCollecting();
    if (timer) timer->endTimeCountDown();
    engine().time().setTimeScale(0.3f);
    startRoutine(showResult(false, 2));
    if (bgAudio) bgAudio->stop();
    for (Enemies* enemy : enemiesPlaying) enemy->stopAudio();
    reportLevelStatus("Lose");
}

void GameManager::continuePlay() {
    if (gameResult) setActive(gameResult->popup, false);
    hero->isDie = false;
    // Must be cleared before activeEnemy() is started below, which returns at once while the flag
    // is set.
    context_.save.endGame = false;
    takings.reopen();
    Hero::flags().heroCanAttack = true;
    setActive(hero->dieEffectPar, false);
    hero->idle();
    for (Enemies* enemy : enemiesPlaying) enemy->resetObj();
    // Half of HpBefore: 200 brings him back with 100. updateUIHero() comes after it so that the
    // bar shows the new value.
    hero->HP = hero->HpBefore / 2;
    hero->updateUIHero();
    if (timer) timer->OnContinueTime();
    const bool waiting = !enemiesTurn1.empty() || !enemiesTurn2.empty() || !enemiesTurn3.empty();
    // Restarts the timed releases the defeat cut off. Enemies that wait for a kill need no
    // restart, as checkGame() brings them.
    if (waiting && (num_1s > 0 || num_2s > 0)) startRoutine(activeEnemy(1));
    if (isAutoFire) startAutoFire();
    soundBgReset();
}

engine::Routine GameManager::showResult(bool isWin, float timeDelay) {
    co_await waitSeconds(timeDelay);
    // Ends the slow motion of either outcome; the takings are settled after it, with 0 seconds or
    // 0 combo where the timer or the hero panel is absent.
    engine().time().setTimeScale(1);
    const int seconds = timer ? timer->timeCount : 0;
    const int combo = UIHeroInfo::ins ? UIHeroInfo::ins->comboMax : 0;
    const BattleOutcome& outcome =
        takings.settle(context_.economy, isWin ? BattleResult::Victory : BattleResult::Lose, seconds, combo);
    if (gameResult) gameResult->show(outcome);
}

void GameManager::watchVideo() {
    playAudioClick();
    // Each battle allows a limited number of video continues; the counter rises only once a
    // watched video has led to one, so a video broken off costs no try.
    if (countWatchVideo_playAgain >= context_.config.numPlayAgain_video) return;
    // Only a video watched to the end continues, and only the battle that
    // asked: an answer arriving after it was left changes nothing, neither
    // it nor a later battle.
    context_.services.ads.ShowRewardVideo([battle = engine::Handle<GameManager>(this)](bool watched) {
        if (!watched || !battle) return;
        battle->continuePlay();
        battle->countWatchVideo_playAgain += 1;
    });
}

void GameManager::continueRuby() {
    playAudioClick();
    if (countRuby_playAgain >= context_.config.numPlayAgain_ruby) return;
    // The price depends on how many ruby continues this battle has had: the first costs
    // rubies_value[0], the second rubies_value[1]. The limit tested above must not exceed the
    // length of that table.
    const int price = rubies_value[static_cast<size_t>(countRuby_playAgain)];
    PlayerData& player = context_.player;
    if (player.ruby < price) {
        notice->onShow(TextContent::rubyNotEnough, std::to_string(price), spr_ruby, [this] { openShop(); });
        return;
    }
    // Paid only after the balance was checked, so the ruby count cannot fall below zero here; too
    // few rubies lead to the notice and the shop instead.
    player.addRuby(-price);
    continuePlay();
    countRuby_playAgain += 1;
}

void GameManager::openShop() {
    setActive(shop, true);
}

// ---------------------------------------------------------------- input

bool GameManager::blocked() const {
    return context_.save.gamePasue || context_.save.endGame;
}

bool GameManager::ready(int button) const {
    const ButtonTimeCountDown* b = btnTimeCountDowns[static_cast<size_t>(button)];
    // A ratio of 0 means fully recharged; a missing button counts as not ready.
    return b && b->ratio == 0;
}

bool GameManager::skillReady(int button) const {
    const ButtonTimeCountDown* b = btnTimeCountDowns[static_cast<size_t>(button)];
    // True also guarantees that the button and the hero exist, so the skill methods use both
    // without testing them again.
    return b && b->isActive && !blocked() && ready(button) && hero;
}

void GameManager::moveLeft() {
    // The wanted direction is noted even when the hero cannot follow it now.
    joytickArrow = -1;
    // A hero already heading left is not told again, so repeated calls do not restart his walk.
    if (!hero || hero->arrow == -1 || blocked()) return;
    hero->moveLeft();
    hero->arrow = -1;
}

void GameManager::moveRight() {
    joytickArrow = 1;
    if (!hero || hero->arrow == 1 || blocked()) return;
    hero->moveRight();
    hero->arrow = 1;
}

void GameManager::idle() {
    if (blocked() || !hero) return;
    hero->idle();
    joytickArrow = 0;
}

void GameManager::jump() {
    if (blocked() || !hero) return;
    hero->jump();
    Hero::flags().jumpLoop = true;
}

void GameManager::jumpUp() {
    // Not gated by blocked(): a button let go during a pause must still end the repeat, or the
    // hero would jump on afterwards. attackUp() follows the same rule.
    Hero::flags().jumpLoop = false;
}

void GameManager::attackDown() {
    if (blocked() || !hero) return;
    // Held, the attack repeats the combo unless the player switched that off.
    Hero::flags().is_loopCombo = context_.comfort.holdToAttack();
    hero->attack();
}

void GameManager::attackUp() {
    Hero::flags().is_loopCombo = false;
}

void GameManager::skillSingle() {
    // skillReady() comes first because it vouches for the hero that checkAction() is called on. If
    // either refuses, the button is not restarted, so a useless press costs no recharge.
    if (!skillReady(0) || !hero->checkAction()) return;
    hero->skill_rotation();
    btnTimeCountDowns[0]->restart();
}

void GameManager::skillUpgrade() {
    if (!skillReady(1) || !hero->checkAction()) return;
    hero->skill_2();
    btnTimeCountDowns[1]->restart();
    playCamAnimation(0.6f, "cameraVibrate2");
}

void GameManager::skillStarOrb() {
    if (!skillReady(2) || !hero->checkAction()) return;
    hero->skill_3();
    btnTimeCountDowns[2]->restart();
    // Each of the three orb skills has its own delay, in seconds, before the camera shakes.
    switch (hero->numSKillActive) {
        case 1:
            playCamAnimation(0.9f, "cameraVibrate3");
            break;
        case 2:
            playCamAnimation(0.7f, "cameraVibrate3");
            break;
        case 3:
            playCamAnimation(1.2f, "cameraVibrate4");
            break;
        default:
            break;
    }
}

void GameManager::callPetSupport() {
    // Unlike the hero's own skills this does not ask checkAction(), so the pet can be called while
    // he is in the middle of a move.
    if (!skillReady(3)) return;
    btnTimeCountDowns[3]->restart();
    if (!_petAnim) return;
    engine::GameObject& rig = _petAnim->rigRoot();
    // The pet starts 10 units left of the hero: with him at x 5 it enters at -5. The position and
    // the cleared rotation are set before the rig is switched on, so no leftover pose from the
    // last call shows.
    rig.transform().position = {hero->transform().position.x - 10, -1, 0};
    _petAnim->transform().rotationY = _petAnim->transform().rotationZ = 0;
    rig.setActive(true);
    _petAnim->playAnimationAttack();
}

void GameManager::aura() {
    // Tests the parts of skillReady() by hand but leaves out isActive, which setupSkillButtons()
    // does not set for button 4.
    if (blocked() || !ready(4) || !hero || !hero->checkAction()) return;
    hero->AURA();
    btnTimeCountDowns[4]->restart();
}

// The keys and pad buttons of the action table (BattleActions, with the
// player's keys from ComfortSettings): Pause pauses and resumes, the moves
// walk while held, Jump jumps while held, Attack attacks, and each skill
// button's action, whose key is shown on it, fires when released.
void GameManager::readKeys() {
    const engine::Input* input = engine().service<engine::Input>();
    if (!input) return;
    if (input->actionPressed(BattleActions::pause)) {
        togglePause();
        // Other keys of the same frame are dropped, so nothing is carried out in the frame that
        // pauses or resumes.
        return;
    }
    // One movement step per frame: a press counts before a release, so changing from left to right
    // within a frame walks right instead of stopping.
    if (input->actionPressed(BattleActions::moveLeft))
        moveLeft();
    else if (input->actionPressed(BattleActions::moveRight))
        moveRight();
    else if (input->actionReleased(BattleActions::moveLeft) ||
             input->actionReleased(BattleActions::moveRight))
        idle();
    if (input->actionHeld(BattleActions::jump)) {
        jump();
        // jump() sets jumpLoop and this clears it at once; holding the key repeats the jump by
        // calling it again each frame.
        jumpUp();
    }
    if (input->actionPressed(BattleActions::attack)) attackDown();
    if (input->actionReleased(BattleActions::attack)) attackUp();
    // In button order 0 to 4, and matched by position with BattleActions::skills, so both lists
    // must be changed together.
    static constexpr std::array<void (GameManager::*)(), 5> skills{
        &GameManager::skillSingle, &GameManager::skillUpgrade, &GameManager::skillStarOrb,
        &GameManager::callPetSupport, &GameManager::aura};
    for (size_t i = 0; i < skills.size(); ++i)
        if (input->actionReleased(BattleActions::skills[i])) (this->*skills[i])();
}

// ---------------------------------------------------------------- camera and sound

void GameManager::playCamAnimation(float _timeDelay, const std::string& _name) {
    startRoutine(camAni(_timeDelay, _name));
}

// The name is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the wait. The shake setting is read after the wait, so a
// change in between still counts.
engine::Routine GameManager::camAni(float timedelay, std::string _name) {
    co_await waitSeconds(timedelay);
    if (_animatorCamera && context_.comfort.screenShake()) _animatorCamera->play(_name);
}

void GameManager::playAudio(const engine::ClipPtr& _audioClip) {
    if (!effectSounds().ready(_audio) || !_audioClip) return;
    _audio->setClip(_audioClip);
    _audio->play();
}

void GameManager::playAudioClick() {
    effectSounds().play(_audioClick);
}

void GameManager::setVolumeCharacter(float _volume) {
    if (hero) hero->setVolumeSound(_volume);
    // Reaches only the enemies on the field; those still waiting keep the volume they had.
    for (Enemies* enemy : enemiesPlaying) enemy->setVolumeSound(_volume);
}

// Escape (or the pad's Start) pauses a running battle and resumes a paused one.
void GameManager::togglePause() {
    if (!popupGamePause) return;
    if (popupGamePause->activeSelf()) {
        // Resuming goes through the popup's own button handler, so key and button have the same
        // effect.
        if (auto* popup = popupGamePause->getComponent<GamePausePopup>()) popup->btnResume();
    } else if (!context_.save.endGame && !context_.save.gamePasue) {
        openPopupGamePause();
    }
}

void GameManager::openPopupGamePause() {
    setActive(popupGamePause, true);
    setVolumeCharacter(0);
}

void GameManager::playMusic(const engine::ClipPtr& clip) {
    // While the hero is near death his own music keeps playing; a new turn or a boss does not
    // replace it until soundBgReset() clears the flag.
    if (isHeroDyingOut || !bgAudio || !clip) return;
    bgAudio->setClip(clip);
    bgAudio->play();
}

void GameManager::soundBgHeroDyingOutControl() {
    isHeroDyingOut = true;
    if (!bgAudio || !_audioBgHeroDyingOut) return;
    bgAudio->setClip(_audioBgHeroDyingOut);
    bgAudio->play();
}

void GameManager::soundBgReset() {
    setVolumeCharacter(context_.volumes.sound());
    // Cleared before the routine starts, since playMusic() would refuse the turn's clip otherwise.
    isHeroDyingOut = false;
    startRoutine(delayAudioBg());
}

engine::Routine GameManager::delayAudioBg() {
    playMusic(numGame == 1 ? _audioBgTurn1 : numGame == 2 ? _audioBgTurn2 : _audioBgTurn3);
    co_return;
}

// ---------------------------------------------------------------- leaving

void GameManager::handBack(std::vector<Enemies*>& list) {
    EnemiesPooling* pool = EnemiesPooling::Instance();
    for (Enemies* enemy : list) {
        // When the scene is torn down the pool may already be gone; the enemies are still cut
        // loose from the hero and switched off.
        if (pool) pool->add(enemy);
        enemy->hero = nullptr;  // the hero goes with the battle scene
        enemy->gameObject().setActive(false);
    }
    // Leaving runs this twice, from loadScene() and again from onDestroy(); the emptied lists make
    // the second pass do nothing and keep an enemy from entering the pool twice.
    list.clear();
}

// Every enemy of the battle not yet killed goes back to the pool, idle.
void GameManager::handBackAll() {
    handBack(enemiesPlaying);
    handBack(enemiesTurn1);
    handBack(enemiesTurn2);
    handBack(enemiesTurn3);
    handBack(listBoss);
    if (EnemiesPooling* pool = EnemiesPooling::Instance()) pool->disableAll();
}

void GameManager::loadScene(const std::string& sceneName) {
    if (loading_) return;  // already leaving: a second button press changes nothing
    handBackAll();
    playAudioClick();
    setActive(loadFake, true);
    // Doubles as the mark that the battle is being left: the test above reads it, and onUpdate()
    // shows its progress.
    loading_ = &engine().scenes().loadSceneAsync(sceneName);
    // The battle may be left in slow motion, and the time scale belongs to the engine, so the next
    // scene would inherit it.
    engine().time().setTimeScale(1);
    if (tutorialDone) {
        context_.services.ads.ShowAds();
        setActive(tipLoading, true);
    }
    LoadingHelper::showProgress(loading_->progress(), loadingBar, loadingStatus);
}

}  // namespace game
