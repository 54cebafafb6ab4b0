#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class BossLight;
class CameraFollow;

/// Switches on the backgrounds of the selected chapter when the scene loads
/// (chapter 1's when none is selected or the chapter has none of its own).
class BackgroundControl : public engine::Component {
  public:
    std::vector<engine::GameObject*> bg1;  // chapter 1 backgrounds
    std::vector<engine::GameObject*> bg2;  // chapter 2 backgrounds
    /// The boss light of the chosen chapter's place.
    BossLight* bossLight = nullptr;

    /// Where the camera goes (world units): its x at the start, the half
    /// width of its view, and its bounds in each section: in the first from
    /// `from` to `from + travel`, each next section `step` further on.
    struct CameraTravel {
        float start, halfWidth, from, travel, step;
        int sections;
        /// The rightmost x the camera reaches.
        float to() const { return from + step * static_cast<float>(sections - 1) + travel; }
    };

    /// Paints the places of both chapters under `parent` as they look at
    /// level `level` of a chapter (the time of day), all switched off, and
    /// returns the control that picks `map`'s. The chosen place's layers
    /// are handed to `camera` to move at their parallax shares.
    static BackgroundControl& build(engine::GameObject& parent, int map, int level,
                                    const CameraTravel& travel, CameraFollow& camera);

  protected:
    void onCreate() override;
};

}  // namespace game
