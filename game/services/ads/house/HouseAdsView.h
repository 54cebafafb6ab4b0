#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game::Services::Ads {

class HouseAdsProvider;

/// The house ads on screen, over everything else: a full-screen interstitial
/// ("HouseAds/Interstitial", its "Close" button shown once it may close), a
/// full-screen rewarded video ("HouseAds/RewardedVideo", a countdown and a
/// "Close" button that ends it unwatched) and the banner strip
/// ("HouseAds/Banner"). It also drives the provider: each frame it moves the
/// provider on by the frame's unscaled time, so ads run while the game is
/// paused. `provider` (not owned) outlives the scenes.
class HouseAdsView : public engine::Component {
  public:
    explicit HouseAdsView(HouseAdsProvider& provider) : provider_(provider) {}

  protected:
    void onCreate() override;
    void onUpdate(float dt) override;

  private:
    struct Panel {
        engine::GameObject* root = nullptr;
        engine::Text* title = nullptr;
        engine::Text* body = nullptr;
        engine::Text* status = nullptr;  // the countdown or the close hint
        engine::Button* close = nullptr;
    };
    Panel makePanel(const char* name, uint32_t rgba);
    void showPanel(Panel& panel, bool visible);
    void syncBanner();

    HouseAdsProvider& provider_;
    Panel interstitial_, video_;
    engine::GameObject* banner_ = nullptr;
    int promoted_ = -1;  // which show the panels' texts were filled for
};

}  // namespace game::Services::Ads
