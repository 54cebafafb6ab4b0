#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// Builds the item library under the menu's canvas root, hidden; returns its
/// root "Library". Object paths from the root:
///   Library/TitleBar/Back, Library/Tabs/Equipment, Library/Tabs/Materials
///   Library/EquipmentPage/Cell0 …, Library/MaterialPage/Cell0 …   the entries
engine::GameObject& buildLibraryScreen(engine::GameObject& canvasRoot);

}  // namespace game
