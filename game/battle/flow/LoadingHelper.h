#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class AsyncLoad;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The loading screen that starts a scene (the pre-play's play button shows
/// one to start the battle): loads `sceneName` in the background with a
/// progress bar and text, and lets it activate once loaded.
class LoadingHelper : public engine::Component {
  public:
    engine::Image* loadingBar = nullptr;
    engine::Text* loadingStatus = nullptr;
    std::string sceneName = "GamePlay";

    /// "Loading N%" for a bar fill of 0..1 (N truncated).
    static std::string statusText(float fill);
    /// Shows `progress` on the bar and text: 0.9 and above counts as done.
    static void showProgress(float progress, engine::Image* bar, engine::Text* status);

  protected:
    void onStart() override;

  private:
    engine::Routine load();
};

}  // namespace game
