#pragma once

namespace engine {
class GameObject;
}

namespace game {

class GameManager;
class PopupInfo;

/// Builds the developer info panel (hidden) and the small "INFO" button
/// that opens it under the battle's canvas. Only for developer runs (--dev,
/// DataHolder::developerKeys): the battle scene builder calls it then.
/// Object paths from `canvas`: DevInfo (button), PopupInfo/Tabs/<Hero|
/// Enemies|BgMusic|BossMusic|AllEnemies|Level>, PopupInfo/Resume,
/// PopupInfo/GroupLevel/Map|Level|Play.
PopupInfo& buildPopupInfo(engine::GameObject& canvas, GameManager& battle);

}  // namespace game
