/*
 * Passes the hero's contact on to startGame(), using the assigned manager or else
 * GameManager::Instance; with neither, nothing happens.
 */
#include "game/battle/tutorial/BoxGameStart.h"

#include "engine/core/GameObject.h"
#include "game/battle/flow/GameManager.h"

namespace game {

void BoxGameStart::onTriggerEnter(engine::GameObject& other) {
    if (other.tag() != "hero" || gameObject().name() != "boxGameStart") return;
    if (GameManager* gm = _gameManager ? _gameManager : GameManager::Instance) gm->startGame();
}

}  // namespace game
