#include "app/PlayLaunch.h"

#include "engine/core/SceneManager.h"
#include "game/battle/flow/LoadingHelper.h"
#include "game/battle/flow/PlayPath.h"
#include "game/root/DataHolder.h"

namespace app {

std::optional<std::string> startLevel(GameRun& run, const LevelChoice& choice) {
    game::DataHolder::selection().selectedMap = choice.map;
    game::DataHolder::selection().selectedlevel = choice.level;
    game::DataHolder::selection().difficult = choice.difficulty;
    game::PlayPath path;
    auto outcome = path.play();
    if (outcome == game::PlayPath::Outcome::OutOfSlots) outcome = path.onIgnore();
    if (outcome == game::PlayPath::Outcome::NotEnoughEnergy) return std::string("NOT_ENOUGHT_ENERGY");
    auto& loading = run.engine().scenes().activeScene()->createObject("canvasLoading");
    loading.addComponent<game::LoadingHelper>().sceneName = "GamePlay";
    return std::nullopt;
}

}  // namespace app
