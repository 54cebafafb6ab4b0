#include "app/PlayLaunch.h"

#include "engine/core/SceneManager.h"
#include "game/battle/flow/LoadingHelper.h"
#include "game/battle/flow/PlayPath.h"
#include "game/root/DataHolder.h"

namespace app {

std::optional<std::string> startLevel(GameRun& run, const LevelChoice& choice) {
    game::GameSession& session = run.session();
    session.selection.selectedMap = choice.map;
    session.selection.selectedlevel = choice.level;
    session.selection.difficult = choice.difficulty;
    game::PlayPath path(*session.data().playerData, *session.data().inventory);
    auto outcome = path.play();
    if (outcome == game::PlayPath::Outcome::OutOfSlots) outcome = path.onIgnore();
    if (outcome == game::PlayPath::Outcome::NotEnoughEnergy) return std::string("NOT_ENOUGHT_ENERGY");
    auto& loading = run.engine().scenes().activeScene()->createObject("canvasLoading");
    loading.addComponent<game::LoadingHelper>().sceneName = "GamePlay";
    return std::nullopt;
}

}  // namespace app
