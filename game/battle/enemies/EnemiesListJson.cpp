/*
 * Serialises the table held at start into one log line; a null table logs nothing.
 */
#include "game/battle/enemies/EnemiesListJson.h"

#include "engine/core/Log.h"
#include "engine/store/Json.h"
#include "game/data/EnemiesDefine.h"

namespace game {

void EnemiesListJson::onStart() {
    if (enemiesDefine) engine::Log::info("_______ " + engine::json::write(*enemiesDefine));
}

}  // namespace game
