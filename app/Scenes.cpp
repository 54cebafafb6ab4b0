/*
 * Ties scene names to the functions that build them, so other code can load a scene by name alone.
 */
#include "app/GameRun.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/MainMenuScene.h"

namespace app {

void registerScenes(engine::SceneManager& scenes, game::GameAssets& assets) {
    // The builder keeps a reference to the assets, which must therefore outlive this registration.
    scenes.registerScene("MainMenu",
                         [&assets](engine::Scene& scene) { game::buildMainMenuScene(scene, assets); });
    scenes.registerScene("GamePlay",
                         [&assets](engine::Scene& scene) { game::buildGamePlayScene(scene, assets); });
    scenes.registerScene("Gallery", game::buildGalleryScene);
}

}  // namespace app
