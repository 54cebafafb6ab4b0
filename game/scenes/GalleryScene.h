#pragma once

namespace engine {
class Scene;
}

namespace game {

/// The "Gallery": every rig in each of its skins playing its clips in turn,
/// every item icon and digit palette, the widgets and the fonts, on one
/// screen. A testbed for the look of the game and for screenshot checks.
void buildGalleryScene(engine::Scene& scene);

}  // namespace game
