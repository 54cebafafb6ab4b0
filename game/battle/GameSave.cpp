#include "game/battle/GameSave.h"

#include "game/battle/GameConfig.h"
#include "game/data/Prefs.h"

namespace game {

void GameSave::setPrefsInt(const std::string& key, int value) { Prefs::store().setInt(key, value); }
int GameSave::getPrefsInt(const std::string& key) { return Prefs::store().getInt(key); }
void GameSave::setPrefsStr(const std::string& key, const std::string& value) { Prefs::store().setString(key, value); }
std::string GameSave::getPrefsStr(const std::string& key) { return Prefs::store().getString(key); }

void GameSave::reset() {
    damageAtt = 80;
    damageRotation = 80;
    damageSkill2 = 100;
    damageSkill3 = 100;
    damagePet = 80;
    minGetCoin = 1;
    maxGetCoin = 10;
    heroOneHit = 15;
    heroGetOneHit = 10;
    getCoin = getExp = getRuby = 0;
    resetItemEat();
    levelName.clear();
    gamePasue = endGame = isNextGame = false;
}

void GameConfig::reset() {
    percentRubyDropBase = 30;
    addGoldDropBase = 0;
    addExpDropBase = 0;
    soundVolume = 0;
    musicVolume = 0;
    numPlayAgain_video = 1;
    numPlayAgain_ruby = 3;
    timeOutAttack = 2.0f;
    maxEnemiesPlaying = 7;
    difficultNormal = 0.5f;
    difficultHard = 0.7f;
}

}  // namespace game
