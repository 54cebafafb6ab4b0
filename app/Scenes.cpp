#include "app/GameRun.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/MainMenuScene.h"

namespace app {

void registerScenes(engine::SceneManager& scenes, GameRun& run) {
    // Scenes are built with the session running when they load (a restart
    // makes a new one).
    scenes.registerScene("MainMenu",
                         [&run](engine::Scene& scene) { game::buildMainMenuScene(scene, run.session()); });
    scenes.registerScene("GamePlay",
                         [&run](engine::Scene& scene) { game::buildGamePlayScene(scene, run.session()); });
    scenes.registerScene("Gallery", game::buildGalleryScene);
}

}  // namespace app
