#include "app/GameRun.h"
#include "game/scenes/GalleryScene.h"

namespace app {

void registerScenes(engine::SceneManager& scenes, game::GameAssets& /*assets*/) {
    // The menu's screens arrive with their own work; the scene exists so a
    // run has somewhere to stand.
    scenes.registerScene("MainMenu", [](engine::Scene&) {});
    scenes.registerScene("Gallery", game::buildGalleryScene);
}

}  // namespace app
