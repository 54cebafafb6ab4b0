#pragma once

namespace engine {
class GameObject;
}

namespace game {

class Economy;
struct ResultContext;

struct GameAssets;
class SelectLevel;

/// Builds the level map and the pre-play sheet under the menu's canvas
/// root, both hidden. Opening the map is activating the returned screen's
/// object (the main menu's play button). Object paths, from the root:
///   SelectLevel/Back                         close the map
///   SelectLevel/Difficulty/Easy|Normal|Hard  difficulty tabs
///   SelectLevel/Next, SelectLevel/Prev       page arrows
///   SelectLevel/Page<p>/Level<n>             level node n (1..20) on page p (0..3)
///   SelectLevel/Notifier/Ok                  close the message panel
///   PrePlay/Play, PrePlay/Skip, PrePlay/Video, PrePlay/Close
///   PrePlay/OutSlot/Ignore, PrePlay/OutSlot/Ok
///   PrePlay/NoEnergy/Ok, PrePlay/NoSkip/Ok, PrePlay/VideoNotReady/Ok
SelectLevel& buildLevelMap(engine::GameObject& canvasRoot, const GameAssets& assets,
                           const ResultContext& results, Economy& economy);

}  // namespace game
