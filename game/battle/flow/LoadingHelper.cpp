#include "game/battle/flow/LoadingHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// A background load parks at 0.9 until it may activate; the engine's figure
// for that step is a float division, so a hair below 0.9 counts too.
bool loaded(float progress) {
    return progress >= 0.9f - 1e-4f;
}

}  // namespace

std::string LoadingHelper::statusText(float fill) {
    return "Loading " + std::to_string(static_cast<int>(fill * 100)) + "%";
}

void LoadingHelper::showProgress(float progress, engine::Image* bar, engine::Text* status) {
    // Loaded and waiting for activation shows as full.
    const float fill = loaded(progress) ? 1.0f : progress;
    if (bar) bar->fillAmount = fill;
    if (status) status->text = statusText(fill);
}

void LoadingHelper::onStart() {
    startRoutine(load());
}

engine::Routine LoadingHelper::load() {
    co_await waitSeconds(0.1);
    engine::AsyncLoad& op = engine().scenes().loadSceneAsync(sceneName);
    op.allowSceneActivation = false;
    while (!op.isDone()) {
        showProgress(op.progress(), loadingBar, loadingStatus);
        if (loaded(op.progress())) op.allowSceneActivation = true;
        co_await nextFrame();
    }
}

}  // namespace game
