/*
 * Forwards the static preference calls to the Prefs store, and hands out the session's GameSave
 * and GameConfig objects through SessionValue.
 */
#include "game/battle/GameSave.h"

#include "game/battle/GameConfig.h"
#include "game/data/Prefs.h"
#include "game/data/SessionValue.h"

namespace game {

void GameSave::setPrefsInt(const std::string& key, int value) {
    Prefs::store().setInt(key, value);
}
int GameSave::getPrefsInt(const std::string& key) {
    return Prefs::store().getInt(key);
}
void GameSave::setPrefsStr(const std::string& key, const std::string& value) {
    Prefs::store().setString(key, value);
}
std::string GameSave::getPrefsStr(const std::string& key) {
    return Prefs::store().getString(key);
}

GameSave& GameSave::current() {
    return SessionValue<GameSave>::get();
}

// Callers get a reference, so a drop bonus written through it is what the next coin throw reads.
GameConfig& GameConfig::current() {
    return SessionValue<GameConfig>::get();
}

}  // namespace game
