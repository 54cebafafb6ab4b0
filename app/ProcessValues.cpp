/*
 * Resets the game's static state from one place: values go back through their owners' own reset
 * functions, while the two change events are simply emptied of their listeners.
 */
#include "app/ProcessValues.h"

#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/result/HighScore.h"
#include "game/data/DataHolder.h"
#include "game/items/InventoryManager.h"
#include "game/player/CounterFather.h"
#include "game/sound/Setting.h"

namespace app {

void resetProcessValues() {
    game::DataHolder::resetClassValues();
    game::DataHolder::developerKeys = false;
    game::CounterFather::resetClassValues();
    game::InventoryManager::onRefresh.clear();
    game::Setting::onChangeVolume.clear();
    // These resets take no run or engine, so they work without one being passed in.
    game::GameSave::reset();
    game::GameConfig::reset();
    game::HighScore::reset();
}

}  // namespace app
