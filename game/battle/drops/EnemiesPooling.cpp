/*
 * Keeps the list of handed-back enemies and the global pointer to the pool, which follows the base
 * class's choice of the single surviving instance.
 */
#include "game/battle/drops/EnemiesPooling.h"

#include <algorithm>

#include "game/battle/enemies/Enemies.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"

namespace game {

EnemiesPooling* EnemiesPooling::instance = nullptr;

void EnemiesPooling::onCreate() {
    DontDestroyBehaviour<EnemiesPooling>::onCreate();
    // The base call must come first, as it settles _instance; a surplus pool then leaves the
    // pointer alone.
    if (_instance == this) instance = this;
}

void EnemiesPooling::onDestroy() {
    if (instance == this) instance = nullptr;
    DontDestroyBehaviour<EnemiesPooling>::onDestroy();
}

void EnemiesPooling::removeObj(Enemies* obj) {
    // Removing an enemy that is not pooled changes nothing.
    std::erase(listEnemy, obj);
}

void EnemiesPooling::add(Enemies* obj) {
    if (obj && std::find(listEnemy.begin(), listEnemy.end(), obj) == listEnemy.end())
        listEnemy.push_back(obj);
}

void EnemiesPooling::destroyAll() {
    for (Enemies* enemy : listEnemy) enemy->gameObject().destroy();
    listEnemy.clear();
}

void EnemiesPooling::disableAll() {
    for (Enemies* enemy : listEnemy) {
        if (enemy->_animations) enemy->_animations->playAnimation(enemy->_animations->idle, true);
        enemy->gameObject().setActive(false);
    }
}

}  // namespace game
