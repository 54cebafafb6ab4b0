#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// Builds the item library in `root` (an empty, hidden full-screen object
/// "Library" under the menu's canvas root). Object paths from the canvas root:
///   Library/TitleBar/Back, Library/Tabs/Equipment, Library/Tabs/Materials
///   Library/EquipmentPage/Cell0 …, Library/MaterialPage/Cell0 …   the entries
void buildLibraryScreen(engine::GameObject& root);

}  // namespace game
