/*
 * Starts a level without the menus. Both entry points write the choice into the session's
 * selection and put a LoadingHelper aimed at "GamePlay" into the active scene, which must exist;
 * startLevel asks PlayPath in between and loads only when the play is accepted.
 */
#include "app/PlayLaunch.h"

#include "engine/core/SceneManager.h"
#include "game/battle/flow/LoadingHelper.h"
#include "game/battle/flow/PlayPath.h"
#include "game/root/DataHolder.h"

namespace app {

namespace {

void select(game::MenuSelection& selection, const LevelChoice& choice) {
    selection.selectedMap = choice.map;
    selection.selectedlevel = choice.level;
    selection.difficult = choice.difficulty;
}

void showLoading(GameRun& run) {
    auto& loading = run.engine().scenes().activeScene()->createObject("canvasLoading");
    loading.addComponent<game::LoadingHelper>().sceneName = "GamePlay";
}

}  // namespace

std::optional<std::string> startLevel(GameRun& run, const LevelChoice& choice) {
    game::GameSession& session = run.session();
    select(session.selection, choice);
    game::PlayPath path(*session.data().playerData, *session.data().inventory);
    auto outcome = path.play();
    // onIgnore's outcome replaces the first one, so energy found lacking at that point is still
    // refused below. After a refusal the selection stays set to the choice.
    if (outcome == game::PlayPath::Outcome::OutOfSlots) outcome = path.onIgnore();
    if (outcome == game::PlayPath::Outcome::NotEnoughEnergy) return std::string("NOT_ENOUGHT_ENERGY");
    showLoading(run);
    return std::nullopt;
}

void loadBattle(GameRun& run, const LevelChoice& choice) {
    select(run.session().selection, choice);
    showLoading(run);
}

}  // namespace app
