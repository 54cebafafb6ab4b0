/*
 * Switches the quit prompt between asking for a rating and saying goodbye, according to the
 * player's clickedRate flag.
 */
#include "game/menus/shell/QuitApp.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {

void QuitApp::onEnable() {
    refresh();
}

void QuitApp::refresh() {
    // Read afresh on each call, so a rating made while the prompt is open shows after another
    // refresh(). DataHolder and its player data must exist by then.
    const bool rated = DataHolder::Instance()->playerData->clickedRate;
    for (auto* object : rateObjects) object->setActive(!rated);
    for (auto* object : quitObjects) object->setActive(rated);
    if (message) message->text = rated ? quitMessage : rateMessage;
}

void QuitApp::quitApp() {
    if (auto* app = engine().service<engine::Application>()) app->quit();
}

}  // namespace game
